// Makes the seven pictures that Brinselot's window shows and writes them into
// the folder named on the command line (normally window/pictures):
//
//   make_window_pictures <folder>
//
// The bitmaps and icons are written by the small writers below, byte for byte
// in the classic uncompressed layouts; the two JPEGs go through Qt's JPEG
// writer, baseline, at the quality that brings each file closest to its
// intended size. No text is drawn, so no font is needed.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kPixelsPerMeter = 3780;  // 96 dots per inch

// --- Little-endian byte writing --------------------------------------------

void Put16(QByteArray& out, std::uint32_t value) {
  out.append(static_cast<char>(value & 0xFF));
  out.append(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(QByteArray& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

void PutByte(QByteArray& out, int value) { out.append(static_cast<char>(value & 0xFF)); }

std::uint32_t RowBytes(int width, int bitsPerPixel) {
  return static_cast<std::uint32_t>(((width * bitsPerPixel + 31) / 32) * 4);
}

// BITMAPINFOHEADER, 40 bytes. For an icon entry the height counts the colour
// rows and the mask rows together.
void PutInfoHeader(QByteArray& out, int width, int height, int bitsPerPixel, std::uint32_t imageBytes,
                   std::uint32_t coloursUsed) {
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(height));
  Put16(out, 1);  // planes
  Put16(out, static_cast<std::uint32_t>(bitsPerPixel));
  Put32(out, 0);  // no compression
  Put32(out, imageBytes);
  Put32(out, static_cast<std::uint32_t>(kPixelsPerMeter));
  Put32(out, static_cast<std::uint32_t>(kPixelsPerMeter));
  Put32(out, coloursUsed);
  Put32(out, 0);  // all colours important
}

// Rows bottom-up, each pixel blue, green, red, each row padded to 4 bytes.
void PutPixels24(QByteArray& out, const QImage& image) {
  const std::uint32_t rowBytes = RowBytes(image.width(), 24);
  for (int y = image.height() - 1; y >= 0; --y) {
    const qsizetype start = out.size();
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      PutByte(out, qBlue(pixel));
      PutByte(out, qGreen(pixel));
      PutByte(out, qRed(pixel));
    }
    while (static_cast<std::uint32_t>(out.size() - start) < rowBytes) PutByte(out, 0);
  }
}

// The AND mask of an icon: one bit a pixel, set where the pixel is transparent,
// rows bottom-up and padded to 4 bytes.
void PutMask(QByteArray& out, const std::vector<bool>& transparent, int width, int height) {
  const std::uint32_t rowBytes = RowBytes(width, 1);
  for (int y = height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(rowBytes, 0);
    for (int x = 0; x < width; ++x) {
      if (transparent[static_cast<std::size_t>(y * width + x)]) row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    for (std::uint8_t byte : row) PutByte(out, byte);
  }
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error(QStringLiteral("No se pudo escribir %1: %2").arg(path, file.errorString()).toStdString());
  }
  std::printf("%s: %lld bytes\n", qPrintable(path), static_cast<long long>(bytes.size()));
}

// --- Writers -----------------------------------------------------------------

// An uncompressed 24-bit Windows bitmap.
void WriteBmp24(const QString& path, const QImage& image) {
  const std::uint32_t imageBytes = RowBytes(image.width(), 24) * static_cast<std::uint32_t>(image.height());
  QByteArray out;
  out.append("BM");
  Put32(out, 14 + 40 + imageBytes);
  Put32(out, 0);        // reserved
  Put32(out, 14 + 40);  // offset of the pixels
  PutInfoHeader(out, image.width(), image.height(), 24, imageBytes, 0);
  PutPixels24(out, image);
  WriteFile(path, out);
}

// Icon file header and its one directory entry.
void PutIconDirectory(QByteArray& out, int size, int bitsPerPixel, std::uint32_t entryBytes) {
  Put16(out, 0);  // reserved
  Put16(out, 1);  // icon
  Put16(out, 1);  // one image
  PutByte(out, size);
  PutByte(out, size);
  PutByte(out, 0);  // 0: 256 colours or more
  PutByte(out, 0);  // reserved
  Put16(out, 1);    // planes
  Put16(out, static_cast<std::uint32_t>(bitsPerPixel));
  Put32(out, entryBytes);
  Put32(out, 6 + 16);  // offset of the image
}

// A one-image icon of 24-bit colour with its AND mask. Pixels whose alpha is
// below one half are masked, and their colour is written black so that the
// mask alone decides what shows through.
void WriteIcon24(const QString& path, const QImage& argb) {
  const int size = argb.width();
  QImage colour(size, size, QImage::Format_RGB32);
  std::vector<bool> transparent(static_cast<std::size_t>(size * size));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const QRgb pixel = argb.pixel(x, y);
      const bool clear = qAlpha(pixel) < 128;
      transparent[static_cast<std::size_t>(y * size + x)] = clear;
      colour.setPixel(x, y, clear ? qRgb(0, 0, 0) : pixel);
    }
  }
  const std::uint32_t colourBytes = RowBytes(size, 24) * static_cast<std::uint32_t>(size);
  const std::uint32_t maskBytes = RowBytes(size, 1) * static_cast<std::uint32_t>(size);
  QByteArray out;
  PutIconDirectory(out, size, 24, 40 + colourBytes + maskBytes);
  PutInfoHeader(out, size, 2 * size, 24, colourBytes + maskBytes, 0);
  PutPixels24(out, colour);
  PutMask(out, transparent, size, size);
  WriteFile(path, out);
}

// A one-image icon of 256 palette colours with its AND mask.
void WriteIcon8(const QString& path, int size, const std::vector<std::uint8_t>& indices,
                const std::array<QRgb, 256>& palette, const std::vector<bool>& transparent) {
  const std::uint32_t rowBytes = RowBytes(size, 8);
  const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(size);
  const std::uint32_t maskBytes = RowBytes(size, 1) * static_cast<std::uint32_t>(size);
  QByteArray out;
  PutIconDirectory(out, size, 8, 40 + 256 * 4 + pixelBytes + maskBytes);
  PutInfoHeader(out, size, 2 * size, 8, pixelBytes + maskBytes, 256);
  for (QRgb entry : palette) {
    PutByte(out, qBlue(entry));
    PutByte(out, qGreen(entry));
    PutByte(out, qRed(entry));
    PutByte(out, 0);
  }
  for (int y = size - 1; y >= 0; --y) {
    for (std::uint32_t x = 0; x < rowBytes; ++x) {
      PutByte(out, x < static_cast<std::uint32_t>(size) ? indices[static_cast<std::size_t>(y * size) + x] : 0);
    }
  }
  PutMask(out, transparent, size, size);
  WriteFile(path, out);
}

QByteArray EncodeJpeg(const QImage& image, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  writer.setProgressiveScanWrite(false);
  writer.setOptimizedWrite(false);
  if (!writer.write(image)) {
    throw std::runtime_error(QStringLiteral("No se pudo codificar el JPEG: %1").arg(writer.errorString()).toStdString());
  }
  return bytes;
}

// A baseline colour JPEG at the quality whose file size comes closest to
// targetBytes.
void WriteJpeg(const QString& path, const QImage& image, qsizetype targetBytes) {
  QImage colour = image.convertToFormat(QImage::Format_RGB32);
  colour.setDotsPerMeterX(kPixelsPerMeter);
  colour.setDotsPerMeterY(kPixelsPerMeter);
  QByteArray best;
  int bestQuality = 0;
  for (int quality = 1; quality <= 100; ++quality) {
    QByteArray bytes = EncodeJpeg(colour, quality);
    if (best.isEmpty() || std::abs(bytes.size() - targetBytes) < std::abs(best.size() - targetBytes)) {
      best = std::move(bytes);
      bestQuality = quality;
    }
  }
  std::printf("%s: calidad %d\n", qPrintable(path), bestQuality);
  WriteFile(path, best);
}

// --- Contents ----------------------------------------------------------------

QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The program's mark: a warm disc and a cool disc overlapping, their common
// part in the colour of their blend.
void DrawBlendMark(QPainter& painter, QPointF centre, double radius, const QColor& outline) {
  const QColor warm(240, 90, 50);
  const QColor cool(40, 110, 220);
  const QPointF shift(radius * 0.55, 0);
  QPainterPath left;
  left.addEllipse(centre - shift, radius, radius);
  QPainterPath right;
  right.addEllipse(centre + shift, radius, radius);
  painter.setPen(Qt::NoPen);
  painter.fillPath(left, warm);
  painter.fillPath(right, cool);
  painter.fillPath(left.intersected(right), Mix(warm, cool, 0.5));
  if (outline.isValid()) {
    painter.setPen(QPen(outline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(left.united(right));
  }
}

QImage BackgroundTile() {
  QImage image(310, 197, QImage::Format_RGB32);
  image.fill(qRgb(224, 232, 247));
  return image;
}

// Pale blue, darker at the top and bottom edges, nearly white in the middle.
QImage BannerStrip() {
  QImage image(313, 20, QImage::Format_RGB32);
  const QColor edge(150, 182, 226);
  const QColor middle(246, 250, 255);
  const double half = (image.height() - 1) / 2.0;
  for (int y = 0; y < image.height(); ++y) {
    const double t = std::pow(std::abs(y - half) / half, 2.0);
    const QRgb row = Mix(middle, edge, t).rgb();
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, row);
  }
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawBlendMark(painter, QPointF(292.5, 10.0), 6.5, QColor(70, 90, 130));
  return image;
}

// The window icon: the blend mark, hard-edged so that the mask follows it.
QImage WindowIcon() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  DrawBlendMark(painter, QPointF(15.5, 15.5), 10.0, QColor(30, 30, 60));
  return image;
}

// The first preview: a sunset, warm sky over a dark sea, with the sun disc.
QImage SunsetPicture() {
  QImage image(96, 96, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 64);
  sky.setColorAt(0.0, QColor(120, 40, 110));
  sky.setColorAt(0.5, QColor(235, 90, 60));
  sky.setColorAt(1.0, QColor(255, 200, 90));
  painter.fillRect(QRectF(0, 0, 96, 64), sky);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 235, 150));
  painter.drawEllipse(QPointF(48, 62), 20, 20);
  QLinearGradient sea(0, 64, 0, 96);
  sea.setColorAt(0.0, QColor(90, 40, 70));
  sea.setColorAt(1.0, QColor(30, 15, 40));
  painter.fillRect(QRectF(0, 64, 96, 32), sea);
  painter.setBrush(QColor(255, 210, 120));
  for (int i = 0; i < 4; ++i) {
    const double half = 16.0 - 3.5 * i;
    painter.drawRect(QRectF(48 - half, 67 + 6 * i, 2 * half, 2));
  }
  return image;
}

// The second preview: a cool checkerboard of blues and greens bent by waves.
QImage WavePicture() {
  QImage image(150, 150, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double u = x + 5.0 * std::sin(y / 9.0);
      const double v = y + 5.0 * std::sin(x / 11.0);
      const bool dark = ((static_cast<int>(std::floor(u / 15.0)) + static_cast<int>(std::floor(v / 15.0))) & 1) != 0;
      const double shade = 0.5 + 0.5 * std::sin((x + y) / 24.0);
      const QColor colour = dark ? Mix(QColor(20, 60, 140), QColor(10, 110, 120), shade)
                                 : Mix(QColor(150, 210, 240), QColor(170, 240, 200), shade);
      image.setPixel(x, y, colour.rgb());
    }
  }
  return image;
}

// The result box's start picture: grey diagonal stripes with a merge symbol,
// two arrows meeting in one disc, in the middle of the visible part.
QImage ResultPicture() {
  QImage image(100, 100, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, ((x + y) / 8) % 2 == 0 ? qRgb(200, 200, 200) : qRgb(176, 176, 176));
    }
  }
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(47.5, 48.0);
  painter.setPen(QPen(QColor(90, 90, 90), 2));
  painter.setBrush(QColor(245, 245, 245));
  painter.drawEllipse(centre, 30, 30);
  painter.setPen(QPen(QColor(70, 70, 70), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawLine(QPointF(27, 33), QPointF(42, 45));
  painter.drawLine(QPointF(27, 63), QPointF(42, 51));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(70, 70, 70));
  painter.drawPolygon(QPolygonF({QPointF(45, 47), QPointF(36, 45), QPointF(42, 39)}));
  painter.drawPolygon(QPolygonF({QPointF(45, 49), QPointF(36, 51), QPointF(42, 57)}));
  painter.setBrush(QColor(110, 110, 110));
  painter.drawEllipse(QPointF(57, 48), 9, 9);
  return image;
}

// The link pointer: a hand pointing up, white with a black outline. Its
// fingertip is the black pixel at (16, 16), the pointer's hot spot.
void WriteLinkPointer(const QString& path) {
  constexpr int kSize = 32;
  constexpr int kLeft = 10;  // column of the drawing's first character
  constexpr int kTop = 16;   // row of its first line
  static const char* const kHand[] = {
      ".....BBB.........",  //
      "....BWWWB........",  //
      "....BWWWB........",  //
      "....BWWWB........",  //
      "....BWWWBBB......",  //
      "....BWWWBWWBBB...",  //
      "....BWWWBWWBWWBB.",  //
      ".BB.BWWWBWWBWWBWB",  //
      "BWWBBWWWWWWWWWBWB",  //
      "BWWWBWWWWWWWWWWWB",  //
      ".BWWWWWWWWWWWWWWB",  //
      "..BWWWWWWWWWWWWWB",  //
      "...BWWWWWWWWWWWB.",  //
      "....BWWWWWWWWWB..",  //
      ".....BWWWWWWWWB..",  //
      ".....BBBBBBBBBB..",  //
  };
  std::array<QRgb, 256> palette{};
  for (int i = 0; i < 256; ++i) palette[static_cast<std::size_t>(i)] = qRgb(i, i, i);  // 0 black, 255 white
  std::vector<std::uint8_t> indices(kSize * kSize, 0);
  std::vector<bool> transparent(kSize * kSize, true);
  for (int row = 0; row < static_cast<int>(std::size(kHand)); ++row) {
    const std::string line = kHand[row];
    for (int column = 0; column < static_cast<int>(line.size()); ++column) {
      const char cell = line[static_cast<std::size_t>(column)];
      if (cell == '.') continue;
      const std::size_t at = static_cast<std::size_t>((kTop + row) * kSize + kLeft + column);
      transparent[at] = false;
      indices[at] = cell == 'W' ? 255 : 0;
    }
  }
  WriteIcon8(path, kSize, indices, palette, transparent);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Uso: %s <carpeta>\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists()) {
    std::fprintf(stderr, "La carpeta %s no existe.\n", argv[1]);
    return 1;
  }
  try {
    WriteIcon24(folder.filePath("form1_icon.ico"), WindowIcon());
    WriteLinkPointer(folder.filePath("link_pointer.ico"));
    WriteBmp24(folder.filePath("picture3_start.bmp"), ResultPicture());
    WriteJpeg(folder.filePath("picture1_start.jpg"), WavePicture(), 14664);
    WriteJpeg(folder.filePath("picture2_start.jpg"), SunsetPicture(), 1607);
    WriteBmp24(folder.filePath("banner_strip.bmp"), BannerStrip());
    WriteBmp24(folder.filePath("background_tile.bmp"), BackgroundTile());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
