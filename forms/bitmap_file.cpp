/*
 * Builds a complete bitmap file in one buffer sized in advance. EncodeBitmap24 writes the headers
 * through a cursor that put16 and put32 advance, then fills the pixel rows by computed offsets,
 * flattening transparency with overWhite.
 */
#include "forms/bitmap_file.h"

#include <QtEndian>

#include <cstdint>

namespace forms {

namespace {

constexpr qsizetype kFileHeader = 14, kInfoHeader = 40;

// Moves the caller's pointer past the bytes written, so the order of calls is the file layout;
// nothing checks the buffer's end.
void put16(char*& at, std::uint16_t value) {
  qToLittleEndian(value, at);
  at += 2;
}
void put32(char*& at, std::uint32_t value) {
  qToLittleEndian(value, at);
  at += 4;
}

// Channel `c` of a pixel with alpha `a`, laid over white.
std::uint8_t overWhite(int c, int a) { return static_cast<std::uint8_t>((c * a + 255 * (255 - a) + 127) / 255); }

}  // namespace

QByteArray EncodeBitmap24(const QImage& image) {
  // This format's channels are not premultiplied by alpha, as overWhite expects, and its rows can
  // be read as QRgb.
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
  const int width = pixels.width(), height = pixels.height();
  // Rounds the row up to a multiple of four: 5 pixels take 15 bytes, stored as 16; 4 pixels stay
  // at 12.
  const qsizetype stride = (qsizetype{width} * 3 + 3) & ~qsizetype{3};
  const qsizetype imageBytes = stride * height;
  const qsizetype fileBytes = kFileHeader + kInfoHeader + imageBytes;

  // The zero fill also supplies the row padding, which the pixel loop never writes.
  QByteArray file(fileBytes, '\0');
  char* at = file.data();
  // BITMAPFILEHEADER
  *at++ = 'B';
  *at++ = 'M';
  put32(at, static_cast<std::uint32_t>(fileBytes));
  put16(at, 0);
  put16(at, 0);
  put32(at, static_cast<std::uint32_t>(kFileHeader + kInfoHeader));
  // BITMAPINFOHEADER
  put32(at, static_cast<std::uint32_t>(kInfoHeader));
  put32(at, static_cast<std::uint32_t>(width));
  put32(at, static_cast<std::uint32_t>(height));  // positive: bottom-up rows
  put16(at, 1);                                    // planes
  put16(at, 24);                                   // bits a pixel
  put32(at, 0);                                    // BI_RGB, uncompressed
  put32(at, static_cast<std::uint32_t>(imageBytes));
  put32(at, kBitmapPixelsPerMetre);
  put32(at, kBitmapPixelsPerMetre);
  put32(at, 0);  // colours used
  put32(at, 0);  // important colours

  auto* out = reinterpret_cast<std::uint8_t*>(file.data() + kFileHeader + kInfoHeader);
  for (int row = 0; row < height; ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(height - 1 - row));
    std::uint8_t* target = out + stride * row;
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = line[x];
      // Alpha 255 leaves a channel unchanged and 0 gives 255; channel 0 at alpha 128 becomes (255
      // * 127 + 127) / 255 = 127.
      const int a = qAlpha(pixel);
      *target++ = overWhite(qBlue(pixel), a);
      *target++ = overWhite(qGreen(pixel), a);
      *target++ = overWhite(qRed(pixel), a);
    }
  }
  return file;
}

}  // namespace forms
