/*
 * Shows a canvas inside an optional one-pixel border. Changes to the canvas reach the widget
 * through a listener that asks for a repaint, and paintEvent draws the canvas and then the border.
 * ClientRect gives the offset used for both painting and pointer positions.
 */
#include "forms/picture_box.h"

#include "forms/color.h"
#include "forms/picture_saver.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

// The canvas gets the inner size: a bordered box of 100 x 80 has one of 98 x 78.
PictureBox::PictureBox(QWidget* parent, QSize size, bool border, std::int32_t backColor)
    : QWidget(parent), canvas_(border ? size - QSize(2, 2) : size, backColor), border_(border) {
  setFixedSize(size);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Drawing only marks the box for repaint; it reaches the screen when the event loop runs again.
  canvas_.SetChangeListener([this] {
    // Many drawing calls before the next paint lead to a single update().
    if (!repaintPending_) {
      repaintPending_ = true;
      update();
    }
  });
}

void PictureBox::SetForeColor(std::int32_t color) {
  foreColor_ = color;
  update();
}

QRect PictureBox::ClientRect() const {
  return border_ ? rect().adjusted(1, 1, -1, -1) : rect();
}

void PictureBox::paintEvent(QPaintEvent*) {
  repaintPending_ = false;
  QPainter painter(this);
  canvas_.DrawOn(painter, ClientRect().topLeft());
  if (border_) {
    painter.setPen(QPen(ToQColor(kSystemWindowText), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, hence the
    // shrinking.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position() - ClientRect().topLeft();
  const double unit = canvas_.ScaleMode() == kScaleTwips ? kTwipsPerPixel : 1;
  emit MouseMove(event->buttons(), event->modifiers(), at.x() * unit, at.y() * unit);
  QWidget::mouseMoveEvent(event);
}

void SavePicture(const PictureBox& box, const QString& path) { SavePicture(box.Picture(), path); }

}  // namespace forms
