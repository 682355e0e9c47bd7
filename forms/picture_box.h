#pragma once
// The picture box control: a window that shows its persistent image, with its
// picture beneath what was drawn (AutoRedraw on).

#include "forms/picture_surface.h"

#include <QWidget>

namespace forms {

class PictureBox : public QWidget, public PictureSurface {
  Q_OBJECT

 public:
  // `size` is the box's outer size in pixels; a border (BorderStyle 1) takes
  // one pixel on each side of it, the rest is the client area.
  PictureBox(QWidget* parent, QSize size, bool border = true, std::int32_t backColor = Canvas::kDefaultBackColor);

  forms::Canvas& Canvas() override { return canvas_; }
  const forms::Canvas& Canvas() const override { return canvas_; }
  QString TypeName() const override { return QStringLiteral("PictureBox"); }

  // Typed access for the window's own code.
  const forms::Picture& Picture() const noexcept { return canvas_.Picture(); }
  void SetPicture(const forms::Picture& picture) { canvas_.SetPicture(picture); }
  forms::Picture Image() const { return canvas_.Image(); }
  void Cls() { canvas_.Cls(); }
  bool HasBorder() const noexcept { return border_; }
  std::int32_t ForeColor() const noexcept { return foreColor_; }
  void SetForeColor(std::int32_t color);
  QString ToolTipText() const { return toolTip(); }
  void SetToolTipText(const QString& text) { setToolTip(text); }
  // Where the client area lies within the box.
  QRect ClientRect() const;

 signals:
  // The pointer moved over the box: buttons, shift keys, and the position in the box's unit.
  void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  forms::Canvas canvas_;
  bool border_;
  bool repaintPending_ = false;
  std::int32_t foreColor_ = kSystemWindowText;
};

// Saves the picture of `box` (its Picture, not what was drawn over it).
void SavePicture(const PictureBox& box, const QString& path);

}  // namespace forms
