#pragma once
// The Windows bitmap file that SavePicture writes: uncompressed, 24 bits a
// pixel, a BITMAPFILEHEADER and a BITMAPINFOHEADER, rows bottom-up, each padded
// to four bytes, 3780 pixels a metre (96 dots an inch) both ways.

#include <QByteArray>
#include <QImage>

namespace forms {

constexpr int kBitmapPixelsPerMetre = 3780;

// The whole file for `image`. A bitmap file is opaque: a pixel with
// transparency is laid over white first.
QByteArray EncodeBitmap24(const QImage& image);

}  // namespace forms
