/*
 * Rewrites Windows-style paths against a drive root kept in one process-wide string, which
 * NativePath reads at each call.
 */
#include "forms/paths.h"

namespace forms {

namespace {

QString& driveRoot() {
  static QString root = QStringLiteral("/");
  return root;
}

}  // namespace

QString SystemDriveRoot() { return driveRoot(); }

void SetSystemDriveRoot(const QString& folder) { driveRoot() = folder.isEmpty() ? QStringLiteral("/") : folder; }

QString NativePath(const QString& path) {
  QString native = path;
  native.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (native.size() >= 2 && native[1] == QLatin1Char(':') && (native[0] == QLatin1Char('c') || native[0] == QLatin1Char('C'))) {
    QString rest = native.mid(2);
    QString root = driveRoot();
    // Root and rest are joined by one slash: with root /tmp/t, "c:/a" gives /tmp/t/a and "c:"
    // alone gives /tmp/t/.
    if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
    while (rest.startsWith(QLatin1Char('/'))) rest.remove(0, 1);
    native = root + rest;
  }
  return native;
}

}  // namespace forms
