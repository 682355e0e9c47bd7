#pragma once
// The persistent image of a picture box: what the box shows, with its picture
// beneath what was drawn. It covers the box's client area; drawing goes to it
// and reading through its device context sees it.

#include "forms/color.h"
#include "forms/device_context.h"
#include "forms/picture.h"

#include <QImage>
#include <QPainter>
#include <QSize>

#include <cstdint>
#include <functional>

namespace forms {

// Units of ScaleMode.
constexpr std::int32_t kScaleTwips = 1;
constexpr std::int32_t kScalePixels = 3;
constexpr std::int32_t kTwipsPerPixel = 15;

class Canvas {
 public:
  explicit Canvas(QSize clientSize, std::int32_t backColor = kDefaultBackColor);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  static constexpr std::int32_t kDefaultBackColor = kSystemWindowBackground;

  QSize ClientSize() const noexcept { return {view_.width, view_.height}; }

  std::int32_t ScaleMode() const noexcept { return scaleMode_; }
  // 1 (twips, the default) or 3 (pixels); any other value raises Error.
  void SetScaleMode(std::int32_t mode);
  // The client area's width and height in the current unit.
  std::int32_t ScaleWidth() const noexcept { return ClientSize().width() * unit(); }
  std::int32_t ScaleHeight() const noexcept { return ClientSize().height() * unit(); }

  // The device context of the persistent image.
  Hdc hdc() const noexcept { return hdc_; }
  // Colours the pixel at (x, y), in the current unit from the top-left corner;
  // a point outside the client area changes nothing.
  void PSet(double x, double y, std::int32_t color);
  void PSet(std::int32_t x, std::int32_t y, std::int32_t color);
  // Erases what was drawn and shows the picture again.
  void Cls();

  const forms::Picture& Picture() const noexcept { return picture_; }
  // Shows `picture` from the top-left corner, unstretched, cut off at the
  // client area, over the back colour; what was drawn is gone.
  void SetPicture(const forms::Picture& picture);
  // A still copy of the persistent image.
  forms::Picture Image() const;

  std::int32_t BackColor() const noexcept { return backColor_; }
  // The colour shown where the picture does not reach, from the next Cls or picture on.
  void SetBackColor(std::int32_t color);

  // A copy of the persistent image.
  QImage Persistent() const { return image_.copy(); }
  // Draws the persistent image with its top-left corner at `at`.
  void DrawOn(QPainter& painter, QPoint at) const;

  // Called whenever what the canvas shows changes.
  void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  std::int32_t unit() const noexcept { return scaleMode_ == kScaleTwips ? kTwipsPerPixel : 1; }
  void changed() {
    if (listener_) listener_();
  }
  // Paints the back colour and `picture` over the whole image.
  static void paintBackground(QImage& image, std::int32_t backColor, const forms::Picture& picture);

  // Colours pixel (px, py), which lies in the client area.
  void setPixel(std::int32_t px, std::int32_t py, std::int32_t color);
  // Points the device context at image_'s memory after image_ changes.
  void refreshView();

  QImage image_;  // never shared: every copy handed out is a deep one
  PixelView view_;
  forms::Picture picture_;
  std::int32_t backColor_;
  std::int32_t scaleMode_ = kScaleTwips;
  Hdc hdc_;
  std::function<void()> listener_;
};

}  // namespace forms
