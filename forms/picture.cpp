/*
 * Holds a picture as a shared pointer to a constant source, a null pointer meaning no picture.
 * Size and TopLeft are passed on to the source, and Pixels is TopLeft over the full size.
 * StillSource answers them from an image in memory.
 */
#include "forms/picture.h"

#include <utility>

namespace forms {

namespace {

class StillSource final : public PictureSource {
 public:
  explicit StillSource(QImage pixels) : pixels_(std::move(pixels)) {
    // Converting once here lets TopLeft return the pixels as they are, in one of the two promised
    // formats.
    if (pixels_.format() != QImage::Format_RGB32 && pixels_.format() != QImage::Format_ARGB32) {
      pixels_ = pixels_.convertToFormat(pixels_.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
  }
  QSize Size() const noexcept override { return pixels_.size(); }
  QImage TopLeft(QSize area) const override {
    const QSize cut = area.boundedTo(pixels_.size());
    // The full image is returned sharing its pixels; a smaller area is a deep copy.
    if (cut == pixels_.size()) return pixels_;
    return pixels_.copy(0, 0, cut.width(), cut.height());
  }

 private:
  QImage pixels_;
};

}  // namespace

Picture::Picture(QImage pixels)
    : source_(pixels.isNull() ? nullptr : std::make_shared<StillSource>(std::move(pixels))) {}

Picture::Picture(std::shared_ptr<const PictureSource> source) : source_(std::move(source)) {}

bool Picture::IsNull() const noexcept { return !source_; }

QSize Picture::Size() const noexcept { return source_ ? source_->Size() : QSize(0, 0); }

QImage Picture::TopLeft(QSize area) const { return source_ ? source_->TopLeft(area) : QImage(); }

QImage Picture::Pixels() const { return TopLeft(Size()); }

}  // namespace forms
