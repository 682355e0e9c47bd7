#pragma once
// A folder whose entries this process cannot list, for the failing-set cases.
// A folder with no permissions serves, except for root, who reads it anyway;
// then a folder of /proc that even root may not list, if there is one.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>

#include <dirent.h>
#include <sys/stat.h>

inline bool canList(const QString& folder) {
  DIR* listing = ::opendir(QFile::encodeName(folder).constData());
  if (!listing) return false;
  errno = 0;
  const bool read = ::readdir(listing) != nullptr || errno == 0;
  ::closedir(listing);
  return read;
}

// Makes `parent`/locked without permissions; returns it, or another folder that
// cannot be listed, or an empty text when there is none.
inline QString unlistableFolder(const QString& parent) {
  const QString locked = parent + QStringLiteral("/locked");
  QDir().mkdir(locked);
  ::chmod(QFile::encodeName(locked).constData(), 0);
  if (!canList(locked)) return locked;
  ::chmod(QFile::encodeName(locked).constData(), 0700);
  const QString guarded = QStringLiteral("/proc/1/map_files");
  if (QFileInfo(guarded).isDir() && !canList(guarded)) return guarded;
  return {};
}

// Gives the folder its permissions back, so that it can be removed.
inline void unlock(const QString& parent) {
  ::chmod(QFile::encodeName(parent + QStringLiteral("/locked")).constData(), 0700);
}
