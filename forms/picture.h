#pragma once
// A picture: what LoadPicture and a box's Image give, what a box's Picture holds.
// A picture is immutable and cheap to copy (copies share their pixels).

#include <QImage>
#include <QSize>

#include <memory>

namespace forms {

class PictureSource;

class Picture {
 public:
  Picture() = default;  // no picture
  // A still picture of these pixels.
  explicit Picture(QImage pixels);
  // A picture whose pixels come from `source`, decoded as far as asked for.
  explicit Picture(std::shared_ptr<const PictureSource> source);

  bool IsNull() const noexcept;
  // The whole picture's size in pixels.
  QSize Size() const noexcept;
  // The top-left `area` of the picture, cut to its size, in Format_ARGB32 (alpha
  // where the picture is transparent) or Format_RGB32. Raises Error when the
  // picture's source cannot give those pixels.
  QImage TopLeft(QSize area) const;
  // The whole picture.
  QImage Pixels() const;

 private:
  std::shared_ptr<const PictureSource> source_;
};

// Where a picture's pixels come from; a still image or a file decoded on demand.
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  virtual QSize Size() const noexcept = 0;
  virtual QImage TopLeft(QSize area) const = 0;
};

}  // namespace forms
