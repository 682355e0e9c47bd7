#include "forms/folder_access.h"

#include "forms/error.h"
#include "forms/mounts.h"
#include "forms/paths.h"

#include <QCollator>
#include <QDir>
#include <QLocale>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace forms {

namespace {

// Errors by which a drive shows that it is not ready: no medium, a device or
// server that does not answer, a network file system gone stale.
bool isDriveNotReady(int error) {
  switch (error) {
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ENOTCONN:
    case ESTALE:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ETIMEDOUT:
      return true;
    default:
      return false;
  }
}

QString reason(int error) {
  switch (error) {
    case ENOENT:
      return QStringLiteral("no existe");
    case ENOTDIR:
      return QStringLiteral("no es una carpeta");
    case EACCES:
    case EPERM:
      return QStringLiteral("acceso denegado");
    case ELOOP:
      return QStringLiteral("hay demasiados enlaces simbólicos en la ruta");
    case ENAMETOOLONG:
      return QStringLiteral("la ruta es demasiado larga");
    case EMFILE:
    case ENFILE:
      return QStringLiteral("hay demasiados archivos abiertos");
    case ENOMEM:
      return QStringLiteral("no hay memoria suficiente");
    default:
      return QStringLiteral("error del sistema %1").arg(error);
  }
}

[[noreturn]] void fail(const QString& given, const QString& folder, int error) {
  if (isDriveNotReady(error)) {
    const std::vector<MountedDrive> drives = MountedDrives();
    const int drive = DriveHolding(drives, folder);
    const QString name = drive >= 0 ? drives[static_cast<std::size_t>(drive)].mountPoint : given;
    throw Error(QStringLiteral("La unidad \"%1\" no está lista.").arg(name));
  }
  throw Error(QStringLiteral("No se puede abrir la carpeta \"%1\": %2.").arg(given, reason(error)));
}

}  // namespace

QString FolderPath(const QString& path) {
  return QDir::cleanPath(QDir::current().absoluteFilePath(NativePath(path)));
}

void CheckFolder(const QString& given, const QString& folder) {
  const QByteArray native = QFile::encodeName(folder);
  struct stat attributes {};
  if (::stat(native.constData(), &attributes) != 0) fail(given, folder, errno);
  if (!S_ISDIR(attributes.st_mode)) fail(given, folder, ENOTDIR);
  // Some folders open but refuse their entries: read the first one too.
  DIR* listing = ::opendir(native.constData());
  if (!listing) fail(given, folder, errno);
  errno = 0;
  const bool read = ::readdir(listing) != nullptr || errno == 0;
  const int error = errno;
  ::closedir(listing);
  if (!read) fail(given, folder, error);
}

void SortNames(QStringList& names) {
  // Spanish collation, the program's own language, whatever the system's
  // locale: "ñ" after "n", "Ábaco" beside "abaco". One sort key per name
  // rather than a collation on every comparison.
  QCollator collator{QLocale(QLocale::Spanish, QLocale::Spain)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
  keys.reserve(static_cast<std::size_t>(names.size()));
  for (qsizetype i = 0; i < names.size(); ++i) keys.emplace_back(collator.sortKey(names[i]), i);
  std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
    const int byKey = a.first.compare(b.first);
    if (byKey != 0) return byKey < 0;
    return QString::compare(names[a.second], names[b.second], Qt::CaseSensitive) < 0;
  });
  QStringList sorted;
  sorted.reserve(names.size());
  for (const auto& key : keys) sorted.append(std::move(names[key.second]));
  names = std::move(sorted);
}

}  // namespace forms
