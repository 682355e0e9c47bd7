/*
 * Shows a picture from pixels fetched once in SetPicture and kept in pixels_, so repainting does
 * not ask the picture's source again. Pointer moves are passed on as a signal carrying the
 * element's index.
 */
#include "forms/image_control.h"

#include "forms/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

Image::Image(QWidget* parent, int index) : QWidget(parent), index_(index) {
  setFocusPolicy(Qt::NoFocus);
  // Without tracking, moves would arrive only while a button is held.
  setMouseTracking(true);
}

void Image::SetPicture(const forms::Picture& picture) {
  picture_ = picture;
  pixels_ = picture.IsNull() ? QImage() : picture.TopLeft(picture.Size());
  update();
}

void Image::paintEvent(QPaintEvent*) {
  if (pixels_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), pixels_);
}

void Image::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit MouseMove(index_, event->buttons(), event->modifiers(), at.x() * kTwipsToPixel, at.y() * kTwipsToPixel);
  event->accept();
}

}  // namespace forms
