#pragma once
// What picture boxes and headless surfaces answer to by name: ScaleMode,
// ScaleWidth, ScaleHeight, hdc, PSet, Cls, BackColor and AutoRedraw.

#include "forms/canvas.h"
#include "forms/object.h"

namespace forms {

class PictureSurface : public Object {
 public:
  virtual forms::Canvas& Canvas() = 0;
  virtual const forms::Canvas& Canvas() const = 0;
  std::span<const Member> Members() const override;
};

// A picture surface with no window, for the blend outside the window.
class Surface final : public PictureSurface {
 public:
  explicit Surface(QSize clientSize, std::int32_t backColor = 0x00FFFFFF) : canvas_(clientSize, backColor) {}
  forms::Canvas& Canvas() override { return canvas_; }
  const forms::Canvas& Canvas() const override { return canvas_; }
  QString TypeName() const override { return QStringLiteral("Surface"); }

 private:
  forms::Canvas canvas_;
};

}  // namespace forms
