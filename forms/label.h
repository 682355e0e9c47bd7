#pragma once
// The label: a caption, wrapped at word boundaries within the label's width,
// drawn on what lies beneath it when BackStyle is 0. It never takes the focus.

#include <QCursor>
#include <QLabel>

#include <cstdint>

namespace forms {

class Label : public QLabel {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent = nullptr);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }

  // 0: transparent, only the text is painted; 1: the back colour fills the label.
  int BackStyle() const noexcept { return backStyle_; }
  void SetBackStyle(int style);
  std::int32_t ForeColor() const noexcept { return foreColor_; }
  void SetForeColor(std::int32_t color);

  // MousePointer 99: the pointer over the label is `icon`.
  void SetMouseIcon(const QCursor& icon) { setCursor(icon); }

 signals:
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int backStyle_ = 1;
  std::int32_t foreColor_ = static_cast<std::int32_t>(0x80000012u);
  bool pressed_ = false;
};

}  // namespace forms
