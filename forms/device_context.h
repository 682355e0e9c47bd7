#pragma once
// Device contexts: a handle, a plain integer, that names a persistent image,
// and GetPixel, which reads one pixel through it. Handles are looked up in a
// registry and never turned back into pointers, so a stale or unknown handle
// reads as -1 and never crashes.

#include <QImage>

#include <cstdint>

namespace forms {

using Hdc = std::int32_t;

// Where a device context reads: the rows of a Format_RGB32 image. Its owner
// keeps it up to date whenever the image's memory changes.
struct PixelView {
  const uchar* bits = nullptr;
  qsizetype bytesPerLine = 0;
  int width = 0;
  int height = 0;
};

// Registers `view` (its owner outlives the registration) and returns its
// handle, never 0.
Hdc RegisterDeviceContext(const PixelView* view);
// Ends a registration: the handle reads as -1 from then on.
void ReleaseDeviceContext(Hdc handle) noexcept;

// The colour value 0x00BBGGRR of pixel (x, y) of the image that `handle`
// names; -1 for a point outside it or for a handle that names nothing.
std::int32_t GetPixel(Hdc handle, std::int32_t x, std::int32_t y) noexcept;

}  // namespace forms
