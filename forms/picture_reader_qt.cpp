#include "forms/picture_reader_qt.h"

#include "forms/icon_file.h"
#include "forms/picture_decode_error.h"
#include "forms/picture_limits.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>

#include <QtEndian>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <cstdio>
#include <cstring>

namespace forms {

namespace {

// libjpeg reports damaged data (a premature end, corrupt entropy data) only as
// a warning, and Qt's reader then fills the rest with grey and succeeds. While
// a JPEG is decoded, the warnings of Qt's JPEG category are counted and kept
// from the log; any warning makes the decode fail.
class JpegWarnings {
 public:
  JpegWarnings() {
    count_ = 0;
    previousFilter_ = QLoggingCategory::installFilter(&filter);
    previousHandler_ = qInstallMessageHandler(&handler);
  }
  ~JpegWarnings() {
    qInstallMessageHandler(previousHandler_);
    QLoggingCategory::installFilter(previousFilter_);
  }
  JpegWarnings(const JpegWarnings&) = delete;
  JpegWarnings& operator=(const JpegWarnings&) = delete;

  int Count() const noexcept { return count_; }

 private:
  static constexpr const char* kCategory = "qt.gui.imageio.jpeg";

  static bool isJpeg(const char* category) { return category && std::strcmp(category, kCategory) == 0; }

  static void filter(QLoggingCategory* category) {
    if (previousFilter_) previousFilter_(category);
    if (isJpeg(category->categoryName())) category->setEnabled(QtWarningMsg, true);
  }

  static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (isJpeg(context.category) && type != QtDebugMsg && type != QtInfoMsg) {
      ++count_;
      return;
    }
    if (previousHandler_) {
      previousHandler_(type, context, message);
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
  }

  static inline int count_ = 0;
  static inline QLoggingCategory::CategoryFilter previousFilter_ = nullptr;
  static inline QtMessageHandler previousHandler_ = nullptr;
};

// Qt's GIF reader shows a frame whose data ends early as if it were whole, so
// the first frame's blocks are walked here: the file must hold them all.
bool gifFirstFrameComplete(const QByteArray& bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  const qsizetype size = bytes.size();
  qsizetype at = 13;  // signature and logical screen descriptor
  if (size < at) return false;
  if (data[10] & 0x80) at += 3 * (qsizetype{1} << ((data[10] & 0x07) + 1));
  auto skipSubBlocks = [&]() {
    while (at < size) {
      const std::uint8_t length = data[at++];
      if (length == 0) return true;
      at += length;
    }
    return false;
  };
  while (at < size) {
    const std::uint8_t block = data[at++];
    if (block == 0x21) {  // an extension: its label, then sub-blocks
      if (at >= size) return false;
      ++at;
      if (!skipSubBlocks()) return false;
    } else if (block == 0x2C) {  // the first image: its descriptor, colour table, code size, data
      if (size < at + 9) return false;
      const std::uint8_t flags = data[at + 8];
      at += 9;
      if (flags & 0x80) at += 3 * (qsizetype{1} << ((flags & 0x07) + 1));
      if (at >= size) return false;
      ++at;  // LZW minimum code size
      return skipSubBlocks();
    } else {
      return false;  // the trailer or an unknown block before any image
    }
  }
  return false;
}

const char* formatName(PictureKind kind) {
  switch (kind) {
    case PictureKind::Jpeg: return "jpeg";
    case PictureKind::Png: return "png";
    case PictureKind::Gif: return "gif";
    case PictureKind::Bmp: return "bmp";
    case PictureKind::Tiff: return "tiff";
    case PictureKind::Icon: return "ico";
    case PictureKind::Cursor: return "cur";
    default: return nullptr;
  }
}

void checkSize(QSize size) {
  if (size.isValid()) CheckPictureSize(size.width(), size.height());
}

// An uncompressed bitmap must hold every row its header claims; Qt's reader
// would show the missing rows as black.
bool bitmapComplete(const QByteArray& bytes) {
  if (bytes.size() < 34) return false;
  const auto le32 = [&](qsizetype at) { return qFromLittleEndian<std::int32_t>(bytes.constData() + at); };
  const std::int32_t compression = le32(30);
  if (compression != 0 && compression != 3) return true;  // run-length data: the reader checks it
  const qint64 width = le32(18), height = std::abs(qint64{le32(22)});
  const qint64 bits = qFromLittleEndian<std::uint16_t>(bytes.constData() + 28);
  const qint64 stride = ((width * bits + 31) / 32) * 4;
  return le32(10) >= 0 && qint64{le32(10)} + stride * height <= bytes.size();
}

}  // namespace

bool QtDecodesPart(PictureKind kind) { return kind == PictureKind::Jpeg; }

DecodedPicture DecodeWithQt(PictureKind kind, const QByteArray& bytes, QSize area) {
  const char* format = formatName(kind);
  if (!format) throw PictureDecodeError{DamagedReason()};
  if (kind == PictureKind::Gif && !gifFirstFrameComplete(bytes)) throw PictureDecodeError{DamagedReason()};
  if (kind == PictureKind::Bmp && !bitmapComplete(bytes)) throw PictureDecodeError{DamagedReason()};

  // libjpeg may warn while the header is read as well as while pixels are.
  std::optional<JpegWarnings> warnings;
  if (kind == PictureKind::Jpeg) warnings.emplace();

  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setDecideFormatFromContent(false);
  reader.setAutoTransform(false);
  reader.setAllocationLimit(kMaxDecodeMegabytes);

  const bool icon = kind == PictureKind::Icon || kind == PictureKind::Cursor;
  IconEntry entry;
  if (icon) {
    const std::vector<IconEntry> entries = ReadIconDirectory(bytes);
    const int best = BestIconEntry(entries);
    entry = entries[static_cast<std::size_t>(best)];
    if (best != 0 && !reader.jumpToImage(best)) throw PictureDecodeError{DamagedReason()};
  }

  DecodedPicture decoded;
  decoded.size = reader.size();
  checkSize(decoded.size);
  if (QtDecodesPart(kind) && decoded.size.isValid() && area.isValid()) {
    const QSize cut = area.boundedTo(decoded.size);
    if (cut != decoded.size) reader.setClipRect(QRect(QPoint(0, 0), cut));
  }

  QImage image;
  const bool ok = reader.read(&image) && (!warnings || warnings->Count() == 0);
  warnings.reset();
  // A failed read may leave part of a picture behind; it is never used.
  if (!ok || image.isNull()) throw PictureDecodeError{DamagedReason()};
  if (!decoded.size.isValid() || !reader.clipRect().isValid()) decoded.size = image.size();
  checkSize(decoded.size);

  if (icon) {
    image = ApplyIconMask(std::move(image), bytes, entry);
  } else if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32) {
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  }
  decoded.pixels = std::move(image);
  return decoded;
}

}  // namespace forms
