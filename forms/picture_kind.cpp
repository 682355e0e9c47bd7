/*
 * Sorts a file's bytes into a picture kind, then reads the size its header claims, before any
 * decoder runs. DetectPictureKind tries fixed signatures first and the looser header tests for
 * PCX, icons and TGA after them. ClaimedSize reads fields at fixed offsets and relies on the
 * length tests made during detection, so it must get the kind that was detected for those same
 * bytes.
 */
#include "forms/picture_kind.h"

#include <algorithm>
#include <cstdint>

namespace forms {

namespace {

// Unsigned, because a plain char may be signed and 0xFF would then read as -1. The index is not
// tested here: callers check the length first.
std::uint8_t byteAt(const QByteArray& bytes, qsizetype at) { return static_cast<std::uint8_t>(bytes[at]); }

// Low byte first, whatever the machine's own order: bytes 0x40 0x01 give 0x0140, that is 320.
std::uint16_t le16(const QByteArray& bytes, qsizetype at) {
  return static_cast<std::uint16_t>(byteAt(bytes, at) | (byteAt(bytes, at + 1) << 8));
}

// The length is passed in because some signatures contain a zero byte, where a C string would end.
// Bytes too short for the signature at that offset simply do not match.
bool startsWith(const QByteArray& bytes, const char* signature, qsizetype length, qsizetype at = 0) {
  return bytes.size() >= at + length && bytes.mid(at, length) == QByteArray::fromRawData(signature, length);
}

// ZSoft PCX: manufacturer 10, a known version, RLE or raw, a sane depth and plane count.
bool isPcx(const QByteArray& bytes) {
  // The 128 bytes cover each offset read below and in ClaimedSize. The window's corners are
  // inclusive, so a right edge equal to the left one is still one pixel wide.
  if (bytes.size() < 128 || byteAt(bytes, 0) != 0x0A) return false;
  const std::uint8_t version = byteAt(bytes, 1), encoding = byteAt(bytes, 2), bits = byteAt(bytes, 3);
  const std::uint8_t planes = byteAt(bytes, 65);
  return (version == 0 || (version >= 2 && version <= 5)) && encoding <= 1 &&
         (bits == 1 || bits == 2 || bits == 4 || bits == 8) && planes >= 1 && planes <= 4 &&
         le16(bytes, 8) >= le16(bytes, 4) && le16(bytes, 10) >= le16(bytes, 6);
}

// An icon or cursor directory: reserved 0, type 1 (icon) or 2 (cursor), at
// least one entry. A TGA header without a colour map has zeros where the
// count would be, so it never matches.
PictureKind iconKind(const QByteArray& bytes) {
  if (bytes.size() < 6 || le16(bytes, 0) != 0 || le16(bytes, 4) == 0) return PictureKind::Unknown;
  switch (le16(bytes, 2)) {
    case 1: return PictureKind::Icon;
    case 2: return PictureKind::Cursor;
    default: return PictureKind::Unknown;
  }
}

// Truevision TGA: a known image type, its colour map as that type needs, a
// pixel depth the type allows and a size other than zero.
bool isTga(const QByteArray& bytes) {
  if (bytes.size() < 18) return false;
  const std::uint8_t mapType = byteAt(bytes, 1), type = byteAt(bytes, 2), depth = byteAt(bytes, 16);
  const std::uint8_t mapDepth = byteAt(bytes, 7);
  // The map's entry depth counts only when a colour map is present. Without one, byte 7 is
  // ignored.
  if (le16(bytes, 12) == 0 || le16(bytes, 14) == 0 || mapType > 1) return false;
  if (mapType == 1 && !(mapDepth == 15 || mapDepth == 16 || mapDepth == 24 || mapDepth == 32)) return false;
  // Types 9 to 11 follow the same rules as 1 to 3: the first of each trio needs a colour map, the
  // second may carry one, the third must not.
  switch (type) {
    case 1:
    case 9: return mapType == 1 && (depth == 8 || depth == 16);
    case 2:
    case 10: return depth == 15 || depth == 16 || depth == 24 || depth == 32;
    case 3:
    case 11: return mapType == 0 && (depth == 8 || depth == 16);
    default: return false;
  }
}

}  // namespace

PictureKind DetectPictureKind(const QByteArray& bytes) {
  if (startsWith(bytes, "\xFF\xD8\xFF", 3)) return PictureKind::Jpeg;
  if (startsWith(bytes, "\x89PNG\r\n\x1A\n", 8)) return PictureKind::Png;
  if (startsWith(bytes, "GIF87a", 6) || startsWith(bytes, "GIF89a", 6)) return PictureKind::Gif;
  if (startsWith(bytes, "II*\0", 4) || startsWith(bytes, "MM\0*", 4) || startsWith(bytes, "II+\0", 4) ||
      startsWith(bytes, "MM\0+", 4)) {
    return PictureKind::Tiff;
  }
  // ClaimedSize reads up to byte 25, hence the 26. A shorter file starting with "BM" fits none of
  // the later tests and ends as Unknown.
  if (startsWith(bytes, "BM", 2) && bytes.size() >= 26) return PictureKind::Bmp;
  if (startsWith(bytes, "PCD_IPI", 7, 0x800)) return PictureKind::Pcd;
  if (isPcx(bytes)) return PictureKind::Pcx;
  // Must come before the TGA test: a cursor's type 2 sits in the byte where TGA keeps its image
  // type, and 2 is valid there too.
  if (const PictureKind icon = iconKind(bytes); icon != PictureKind::Unknown) return icon;
  if (isTga(bytes)) return PictureKind::Tga;
  return PictureKind::Unknown;
}

QSize ClaimedSize(PictureKind kind, const QByteArray& bytes) {
  switch (kind) {
    case PictureKind::Pcx:
      return QSize(le16(bytes, 8) - le16(bytes, 4) + 1, le16(bytes, 10) - le16(bytes, 6) + 1);
    case PictureKind::Tga:
      return QSize(le16(bytes, 12), le16(bytes, 14));
    case PictureKind::Gif:
      // The only length test needed here: the GIF signature proves just 6 bytes, while the size
      // ends at byte 9.
      return bytes.size() >= 10 ? QSize(le16(bytes, 6), le16(bytes, 8)) : QSize();
    case PictureKind::Bmp: {
      const auto le32 = [&](qsizetype at) {
        return static_cast<std::int32_t>(le16(bytes, at) | (static_cast<std::uint32_t>(le16(bytes, at + 2)) << 16));
      };
      // A BITMAPINFOHEADER or later; a negative height means top-down rows.
      if (le32(14) < 40) return QSize();
      // Widened to 64 bits so that negating the lowest 32-bit height cannot overflow. The cap of 1
      // << 30 then fits an int and is still far above kMaxPictureSide.
      const qint64 width = le32(18), height = le32(22);
      const qint64 rows = height < 0 ? -height : height;
      return QSize(static_cast<int>(std::min<qint64>(width, 1 << 30)), static_cast<int>(std::min<qint64>(rows, 1 << 30)));
    }
    default:
      return QSize();
  }
}

QString PictureKindName(PictureKind kind) {
  switch (kind) {
    case PictureKind::Jpeg: return QStringLiteral("JPEG");
    case PictureKind::Png: return QStringLiteral("PNG");
    case PictureKind::Gif: return QStringLiteral("GIF");
    case PictureKind::Bmp: return QStringLiteral("BMP");
    case PictureKind::Tiff: return QStringLiteral("TIFF");
    case PictureKind::Icon: return QStringLiteral("ICO");
    case PictureKind::Cursor: return QStringLiteral("CUR");
    case PictureKind::Pcx: return QStringLiteral("PCX");
    case PictureKind::Pcd: return QStringLiteral("PCD");
    case PictureKind::Tga: return QStringLiteral("TGA");
    case PictureKind::Unknown: break;
  }
  return QString();
}

}  // namespace forms
