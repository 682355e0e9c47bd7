/*
 * Keeps a picture box's pixels in image_ and exposes their memory to device-context readers
 * through view_, whose address is registered once under hdc_. Drawing writes straight into that
 * memory, while Cls and SetPicture repaint it from the back colour and picture. Whenever image_ is
 * replaced, refreshView must run before anyone reads through hdc_; each change to the pixels after
 * construction ends by calling the listener.
 */
#include "forms/canvas.h"

#include "forms/color.h"
#include "forms/error.h"
#include "forms/rounding.h"

#include <QPainter>


namespace forms {

// Negative sizes are clamped to 0. The context is registered with view_ still empty; refreshView
// in the body fills it.
Canvas::Canvas(QSize clientSize, std::int32_t backColor)
    : image_(clientSize.expandedTo(QSize(0, 0)), QImage::Format_RGB32), backColor_(backColor),
      hdc_(RegisterDeviceContext(&view_)) {
  paintBackground(image_, backColor_, picture_);
  refreshView();
}

void Canvas::refreshView() {
  view_ = {image_.bits(), image_.bytesPerLine(), image_.width(), image_.height()};
}

void Canvas::DrawOn(QPainter& painter, QPoint at) const { painter.drawImage(at, image_); }

Canvas::~Canvas() { ReleaseDeviceContext(hdc_); }

void Canvas::SetScaleMode(std::int32_t mode) {
  if (mode != kScaleTwips && mode != kScalePixels) {
    throw Error(QStringLiteral("Valor de ScaleMode no válido: %1. Se admiten 1 (twips) y 3 (píxeles).").arg(mode));
  }
  scaleMode_ = mode;
}

void Canvas::PSet(double x, double y, std::int32_t color) {
  const double scale = unit();
  const double fx = scale == 1 ? x : x / scale, fy = scale == 1 ? y : y / scale;
  // Checked before flooring, so -0.5 is rejected and NaN fails too. In twips, x = 29 gives 1.93
  // and lands on pixel 1.
  if (!(fx >= 0 && fy >= 0 && fx < view_.width && fy < view_.height)) return;
  setPixel(FloorToInt32(fx), FloorToInt32(fy), color);
}

void Canvas::PSet(std::int32_t x, std::int32_t y, std::int32_t color) {
  if (scaleMode_ != kScalePixels) {
    // The casts select the double overload; without them this function would call itself
    // endlessly.
    PSet(double(x), double(y), color);
    return;
  }
  if (x < 0 || y < 0 || x >= view_.width || y >= view_.height) return;
  setPixel(x, y, color);
}

void Canvas::setPixel(std::int32_t px, std::int32_t py, std::int32_t color) {
  QRgb rgb;
  if (color >= 0) {
    rgb = qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  } else {
    rgb = ToQColor(color).rgb();
  }
  // image_ is never shared, so its memory may be written in place.
  reinterpret_cast<QRgb*>(const_cast<uchar*>(view_.bits) + py * view_.bytesPerLine)[px] = rgb;
  changed();
}

void Canvas::Cls() {
  paintBackground(image_, backColor_, picture_);
  changed();
}

void Canvas::SetPicture(const forms::Picture& picture) {
  // Paint into a copy first: a picture that fails to give its pixels leaves the box as it was.
  QImage next(image_.size(), QImage::Format_RGB32);
  paintBackground(next, backColor_, picture);
  picture_ = picture;
  image_ = std::move(next);
  // The move freed the memory view_ pointed to, so it is renewed before the listener can read the
  // canvas.
  refreshView();
  changed();
}

// A shallow copy would share pixels with image_, and setPixel's direct writes would then show up
// in it.
forms::Picture Canvas::Image() const { return forms::Picture(image_.copy()); }

void Canvas::SetBackColor(std::int32_t color) { backColor_ = color; }

void Canvas::paintBackground(QImage& image, std::int32_t backColor, const forms::Picture& picture) {
  image.fill(ToQColor(backColor).rgb() | 0xFF000000u);
  // An image of zero size has no memory for QPainter to paint on.
  if (picture.IsNull() || image.isNull()) return;
  const QImage shown = picture.TopLeft(image.size());
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.drawImage(0, 0, shown);
}

}  // namespace forms
