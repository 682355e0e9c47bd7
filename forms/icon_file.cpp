/*
 * Reads the directory of an icon or cursor file held in memory, picks an entry and applies the
 * transparency mask stored with it. ReadIconDirectory does the bounds checks and throws on the
 * first bad entry, so the entries it returns have their images inside the bytes. BestIconEntry and
 * ApplyIconMask rely on those checks. ApplyIconMask needs the same bytes that the entry was read
 * from, because offsets are positions in them.
 */
#include "forms/icon_file.h"

#include "forms/picture_decode_error.h"

#include <cstdint>
#include <cstdlib>

namespace forms {

namespace {

constexpr qsizetype kDirectoryHeader = 6, kDirectoryEntry = 16, kBitmapHeader = 40;
constexpr int kMaxIconSide = 1024;

// The cast to an unsigned byte stops sign extension: a byte of 0xFF would otherwise widen to
// 0xFFFFFFFF and spoil the shifts and ORs below. The index must be in range, so callers check
// sizes first.
std::uint32_t byteAt(const QByteArray& bytes, qsizetype at) { return static_cast<std::uint8_t>(bytes.at(at)); }
std::uint16_t le16(const QByteArray& bytes, qsizetype at) {
  return static_cast<std::uint16_t>(byteAt(bytes, at) | (byteAt(bytes, at + 1) << 8));
}
std::uint32_t le32(const QByteArray& bytes, qsizetype at) { return le16(bytes, at) | (std::uint32_t{le16(bytes, at + 2)} << 16); }
std::uint32_t be32(const QByteArray& bytes, qsizetype at) {
  return (byteAt(bytes, at) << 24) | (byteAt(bytes, at + 1) << 16) | (byteAt(bytes, at + 2) << 8) | byteAt(bytes, at + 3);
}

[[noreturn]] void damaged() { throw PictureDecodeError{DamagedReason()}; }

// Bytes in one bottom-up row of `width` pixels at `bits` a pixel, padded to 4.
qsizetype rowBytes(int width, int bits) { return ((qsizetype{width} * bits + 31) / 32) * 4; }

}  // namespace

std::vector<IconEntry> ReadIconDirectory(const QByteArray& bytes) {
  if (bytes.size() < kDirectoryHeader) damaged();
  const int count = le16(bytes, 4);
  if (count == 0 || bytes.size() < kDirectoryHeader + count * kDirectoryEntry) damaged();
  std::vector<IconEntry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const qsizetype at = kDirectoryHeader + i * kDirectoryEntry;
    IconEntry entry;
    entry.length = le32(bytes, at + 8);
    entry.offset = le32(bytes, at + 12);
    // An image may not start inside the directory. The offset is compared with the size before the
    // subtraction, which therefore cannot go negative. The minimum length also covers the header
    // fields read below.
    if (entry.offset < kDirectoryHeader + count * kDirectoryEntry || entry.length < kBitmapHeader ||
        entry.offset > bytes.size() || entry.length > bytes.size() - entry.offset) {
      damaged();
    }
    if (bytes.mid(entry.offset, 8) == QByteArray("\x89PNG\r\n\x1A\n", 8)) {
      // A PNG image: its size is in the IHDR chunk that follows the signature.
      if (entry.length < 24) damaged();
      entry.png = true;
      entry.bits = 32;
      entry.width = static_cast<int>(be32(bytes, entry.offset + 16));
      entry.height = static_cast<int>(be32(bytes, entry.offset + 20));
    } else {
      if (le32(bytes, entry.offset) != kBitmapHeader) damaged();
      entry.width = static_cast<std::int32_t>(le32(bytes, entry.offset + 4));
      // The height counts the colour image and the mask below it.
      entry.height = static_cast<std::int32_t>(le32(bytes, entry.offset + 8)) / 2;
      entry.bits = le16(bytes, entry.offset + 14);
      if (entry.bits != 1 && entry.bits != 4 && entry.bits != 8 && entry.bits != 16 && entry.bits != 24 &&
          entry.bits != 32) {
        damaged();
      }
    }
    // Sizes come from the image headers, not from the directory entry. A value too large for int
    // turns negative in the casts above and is refused here, as is the negative height of a
    // top-down bitmap.
    if (entry.width <= 0 || entry.height <= 0 || entry.width > kMaxIconSide || entry.height > kMaxIconSide) damaged();
    entries.push_back(entry);
  }
  return entries;
}

int BestIconEntry(const std::vector<IconEntry>& entries) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(entries.size()); ++i) {
    const IconEntry& a = entries[static_cast<std::size_t>(i)];
    const IconEntry& b = entries[static_cast<std::size_t>(best)];
    const qint64 areaA = qint64{a.width} * a.height, areaB = qint64{b.width} * b.height;
    // Strict comparisons keep the earlier entry on a full tie. An empty vector gives 0, which is
    // no valid index; ReadIconDirectory does not return one.
    if (areaA > areaB || (areaA == areaB && a.bits > b.bits)) best = i;
  }
  return best;
}

QImage ApplyIconMask(QImage image, const QByteArray& bytes, const IconEntry& entry) {
  image = image.convertToFormat(QImage::Format_ARGB32);
  // PNG and 32-bit images keep the alpha they were decoded with. An image of another size than the
  // entry cannot be matched to the mask row by row.
  if (entry.png || entry.bits == 32 || image.width() != entry.width || image.height() != entry.height) return image;
  const qsizetype header = le32(bytes, entry.offset);
  std::uint32_t colours = le32(bytes, entry.offset + 32);
  // A stored count of 0 means a full palette, 16 colours at 4 bits.
  if (colours == 0 && entry.bits <= 8) colours = 1u << entry.bits;
  const qsizetype palette = entry.bits <= 8 ? qsizetype{colours} * 4 : 0;
  // The mask follows header, palette and colour rows. For 32 x 32 at 4 bits that is 40 + 64 + 16 *
  // 32 = 616 bytes past the offset, and the mask takes 4 * 32 = 128 more.
  const qsizetype maskAt = entry.offset + header + palette + rowBytes(entry.width, entry.bits) * entry.height;
  const qsizetype maskRow = rowBytes(entry.width, 1);
  // An image without its mask keeps every pixel.
  if (maskAt + maskRow * entry.height > entry.offset + entry.length) return image;
  for (int y = 0; y < entry.height; ++y) {
    // Mask rows are stored bottom-up, so y = 0 reads the last one.
    const auto* mask = reinterpret_cast<const std::uint8_t*>(bytes.constData() + maskAt + maskRow * (entry.height - 1 - y));
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < entry.width; ++x) {
      // The leftmost pixel is the highest bit: x = 10 tests 0x20 in byte 1. Zero is a fully
      // transparent pixel.
      if (mask[x / 8] & (0x80 >> (x % 8))) line[x] = 0;
    }
  }
  return image;
}

}  // namespace forms
