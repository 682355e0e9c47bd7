/*
 * Saves a picture in three stages: the target's name and folder are checked, the bitmap is encoded
 * in memory, and the bytes go through a QSaveFile. That class writes to a temporary file and puts
 * it in place of the target only on commit. Every failure found here becomes an Error with the
 * path and a Spanish reason.
 */
#include "forms/picture_saver.h"

#include "forms/bitmap_file.h"
#include "forms/error.h"
#include "forms/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace forms {

namespace {

QString cannotSave(const QString& path, const QString& reason) {
  return QStringLiteral("No se puede guardar la imagen en \"%1\": %2.").arg(path, reason);
}

// The longest name a file can have here, in bytes.
constexpr qsizetype kMaxNameBytes = 255;

// `error` is the errno of the failed step. It is combined with Qt's own error category, so either
// one can identify the cause.
QString writeFailure(const QSaveFile& file, int error) {
  if (error == ENOSPC || error == EDQUOT || file.error() == QFileDevice::ResourceError) {
    return QStringLiteral("no queda espacio en el disco");
  }
  if (error == EACCES || error == EPERM || error == EROFS || file.error() == QFileDevice::PermissionsError) {
    return QStringLiteral("no hay permiso para escribir en esa carpeta");
  }
  if (error == ENAMETOOLONG) return QStringLiteral("el nombre es demasiado largo para un archivo");
  return QStringLiteral("no se puede escribir el archivo (%1)").arg(file.errorString());
}

}  // namespace

void SavePicture(const Picture& picture, const QString& path) {
  if (picture.IsNull()) throw Error(cannotSave(path, QStringLiteral("no hay ninguna imagen que guardar")));
  const QString native = NativePath(path);
  const QFileInfo target(native);
  if (native.isEmpty() || native.endsWith(QLatin1Char('/')) || target.fileName().isEmpty()) {
    throw Error(cannotSave(path, QStringLiteral("falta el nombre del archivo")));
  }
  // Counted in UTF-8 bytes, not characters: 130 letters "ñ" take 260 bytes and are refused.
  if (target.fileName().toUtf8().size() > kMaxNameBytes) {
    throw Error(cannotSave(path, QStringLiteral("el nombre es demasiado largo para un archivo")));
  }
  // The absolute path makes a bare file name resolve to the current folder.
  const QFileInfo folder(target.absolutePath());
  if (!folder.exists()) {
    throw Error(cannotSave(path, QStringLiteral("la carpeta \"%1\" no existe").arg(QDir::toNativeSeparators(target.path()))));
  }
  if (!folder.isDir()) throw Error(cannotSave(path, QStringLiteral("\"%1\" no es una carpeta").arg(target.path())));
  if (target.isDir()) throw Error(cannotSave(path, QStringLiteral("ya hay una carpeta con ese nombre")));

  const QByteArray bytes = EncodeBitmap24(picture.Pixels());
  QSaveFile file(native);
  // Cleared before each step so that a value left by an earlier call is not taken for the cause.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) throw Error(cannotSave(path, writeFailure(file, errno)));
  errno = 0;
  if (file.write(bytes) != bytes.size()) {
    // Kept before cancelWriting, whose own system calls may change errno.
    const int error = errno;
    file.cancelWriting();
    throw Error(cannotSave(path, writeFailure(file, error)));
  }
  errno = 0;
  // Buffered data may reach the disk only now, so a full disk can still show up at this point.
  if (!file.commit()) throw Error(cannotSave(path, writeFailure(file, errno)));
}

}  // namespace forms
