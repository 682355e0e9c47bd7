#pragma once
// The command button: a caption, enabled or not, and Click. A change of
// caption or of Enabled shows on screen at once, even while a handler runs.

#include <QPushButton>

namespace forms {

class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CommandButton(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled);

 signals:
  void Click();

 private:
  QString caption_;
};

}  // namespace forms
