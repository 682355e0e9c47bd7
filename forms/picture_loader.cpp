/*
 * Turns a path into a Picture: the file is read whole, its kind detected and its claimed size
 * checked before a decoder allocates pixels. PCX, PCD and TGA are decoded completely through
 * GraphicsMagick. The other known kinds go through Qt into a LoadedSource, which can decode more
 * later. Decoders raise PictureDecodeError without knowing the file, and this code turns it into
 * an Error that names the path.
 */
#include "forms/picture_loader.h"

#include "forms/error.h"
#include "forms/paths.h"
#include "forms/picture_decode_error.h"
#include "forms/picture_kind.h"
#include "forms/picture_limits.h"
#include "forms/picture_reader_magick.h"
#include "forms/picture_reader_qt.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace forms {

namespace {

QString cannotRead(const QString& path, const QString& reason) {
  return QStringLiteral("No se puede leer la imagen \"%1\": %2.").arg(path, reason);
}

// A loaded picture. It holds the top-left part decoded so far; when that is
// not the whole picture it also holds the file's bytes, and decodes more of
// them when a larger part is asked for.
class LoadedSource final : public PictureSource {
 public:
  LoadedSource(QString path, PictureKind kind, QByteArray bytes, DecodedPicture decoded)
      : path_(std::move(path)), kind_(kind), size_(decoded.size), decoded_(std::move(decoded.pixels)) {
    // A 1000 x 800 JPEG arrives with 256 x 256 pixels decoded, so its bytes are kept. Once the
    // pixels are complete the bytes are dropped, as nothing will decode again.
    if (decoded_.size() != size_) bytes_ = std::move(bytes);
  }

  QSize Size() const noexcept override { return size_; }

  // Can raise Error long after LoadPicture succeeded, because damage further down a JPEG shows
  // only when that part is decoded.
  QImage TopLeft(QSize area) const override {
    const QSize cut = area.boundedTo(size_).expandedTo(QSize(0, 0));
    if (cut.width() > decoded_.width() || cut.height() > decoded_.height()) {
      try {
        // The new area also covers what is already decoded, so the cached part never shrinks: with
        // 256 x 256 held, a request for 600 x 100 decodes 600 x 256.
        DecodedPicture more = DecodeWithQt(kind_, bytes_, cut.expandedTo(decoded_.size()));
        // Tested before the cache is replaced, so a failed decode leaves the earlier pixels
        // usable.
        if (more.size != size_ || more.pixels.width() < cut.width() || more.pixels.height() < cut.height()) {
          throw PictureDecodeError{DamagedReason()};
        }
        decoded_ = std::move(more.pixels);
        if (decoded_.size() == size_) bytes_ = QByteArray();
      } catch (const PictureDecodeError& failure) {
        throw Error(cannotRead(path_, failure.reason));
      }
    }
    if (cut == decoded_.size()) return decoded_;
    return decoded_.copy(0, 0, cut.width(), cut.height());
  }

 private:
  QString path_;
  PictureKind kind_;
  QSize size_;
  // Mutable because TopLeft is const for its callers yet enlarges this cache and releases the
  // bytes.
  mutable QImage decoded_;
  mutable QByteArray bytes_;
};

// `native` is what gets opened; `path` appears in messages as the caller wrote it.
QByteArray readFile(const QString& path, const QString& native) {
  const QFileInfo info(native);
  if (native.isEmpty() || !info.exists()) throw Error(cannotRead(path, QStringLiteral("el archivo no existe")));
  if (info.isDir()) throw Error(cannotRead(path, QStringLiteral("es una carpeta, no un archivo")));
  QFile file(native);
  if (!file.open(QIODevice::ReadOnly)) {
    const QString reason = file.error() == QFileDevice::PermissionsError
                               ? QStringLiteral("no hay permiso para leer el archivo")
                               : QStringLiteral("no se puede abrir el archivo (%1)").arg(file.errorString());
    throw Error(cannotRead(path, reason));
  }
  if (file.size() > kMaxPictureFileBytes) {
    throw Error(cannotRead(path, QStringLiteral("el archivo es demasiado grande (más de %1 MB)")
                                     .arg(kMaxPictureFileBytes / (1024 * 1024))));
  }
  // One byte past the limit is requested, so a file that grew after the size test, or whose
  // reported size was too low, is still caught below.
  QByteArray bytes = file.read(kMaxPictureFileBytes + 1);
  // Comes before the empty test, since a failed read also yields no bytes and would be reported as
  // an empty file.
  if (file.error() != QFileDevice::NoError) {
    throw Error(cannotRead(path, QStringLiteral("no se puede leer el archivo (%1)").arg(file.errorString())));
  }
  if (bytes.size() > kMaxPictureFileBytes) {
    throw Error(cannotRead(path, QStringLiteral("el archivo es demasiado grande (más de %1 MB)")
                                     .arg(kMaxPictureFileBytes / (1024 * 1024))));
  }
  if (bytes.isEmpty()) throw Error(cannotRead(path, QStringLiteral("el archivo está vacío")));
  return bytes;
}

}  // namespace

Picture LoadPicture(const QString& path) {
  QByteArray bytes = readFile(path, NativePath(path));
  const PictureKind kind = DetectPictureKind(bytes);
  try {
    // Kinds whose header is not read here give an invalid size and skip this check; for those that
    // Qt reads, DecodeWithQt checks the size itself.
    if (const QSize claimed = ClaimedSize(kind, bytes); claimed.isValid()) {
      CheckPictureSize(claimed.width(), claimed.height());
    }
    switch (kind) {
      case PictureKind::Unknown:
        throw PictureDecodeError{QStringLiteral(
            "no es una imagen de un tipo que se pueda leer (JPEG, GIF, PNG, BMP, ICO, CUR, TIFF, PCD, PCX o TGA)")};
      case PictureKind::Pcx:
      case PictureKind::Pcd:
      case PictureKind::Tga: {
        QImage pixels = DecodeWithMagick(kind, bytes);
        return Picture(std::move(pixels));
      }
      default: {
        const QSize preview(kPreviewSide, kPreviewSide);
        // The preview area limits only JPEG; other kinds come back whole. The decode must finish
        // before `bytes` is moved into the source on the next line.
        DecodedPicture decoded = DecodeWithQt(kind, bytes, preview);
        return Picture(std::make_shared<LoadedSource>(path, kind, std::move(bytes), std::move(decoded)));
      }
    }
  } catch (const PictureDecodeError& failure) {
    throw Error(cannotRead(path, failure.reason));
  }
}

}  // namespace forms
