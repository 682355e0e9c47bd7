/*
 * Turns a mounts table into a sorted list of drives and finds the drive that a path lies on.
 * MountedDrives reads the table in order, lets later mounts replace earlier ones, filters by type
 * and place, then drops single-file mounts and sorts. DriveHolding works on such a list and
 * returns an index into it, so the index holds only as long as the list is unchanged.
 */
#include "forms/mounts.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <mntent.h>
#include <sys/stat.h>

namespace forms {

namespace {

bool isPseudoFileSystem(const QString& type) {
  static const QSet<QString> pseudo = {
      QStringLiteral("proc"),        QStringLiteral("sysfs"),          QStringLiteral("devtmpfs"),
      QStringLiteral("devpts"),      QStringLiteral("cgroup"),         QStringLiteral("cgroup2"),
      QStringLiteral("securityfs"),  QStringLiteral("debugfs"),        QStringLiteral("tracefs"),
      QStringLiteral("configfs"),    QStringLiteral("fusectl"),        QStringLiteral("mqueue"),
      QStringLiteral("hugetlbfs"),   QStringLiteral("pstore"),         QStringLiteral("bpf"),
      QStringLiteral("binfmt_misc"), QStringLiteral("autofs"),         QStringLiteral("rpc_pipefs"),
      QStringLiteral("nfsd"),        QStringLiteral("nsfs"),           QStringLiteral("efivarfs"),
      QStringLiteral("selinuxfs"),   QStringLiteral("rootfs"),         QStringLiteral("fuse.gvfsd-fuse"),
      QStringLiteral("fuse.portal"), QStringLiteral("fuse.lxcfs"),
  };
  return pseudo.contains(type);
}

bool isUnder(const QString& path, const QString& folder) {
  // The added slash makes the match stop at folder names: /dev/shm is under /dev, /device is not.
  // A folder of "/" would be compared as "//", so callers treat the root apart.
  return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Memory file systems of the system's own folders hold no user files.
bool isSystemMemoryFileSystem(const MountedDrive& drive) {
  if (drive.type != QLatin1String("tmpfs") && drive.type != QLatin1String("ramfs")) return false;
  return isUnder(drive.mountPoint, QStringLiteral("/dev")) || isUnder(drive.mountPoint, QStringLiteral("/run")) ||
         isUnder(drive.mountPoint, QStringLiteral("/sys"));
}

// A bind mount of one file (containers mount /etc/hosts so) is no drive. The
// type is asked from cached attributes only and without automounting, so a
// drive that is not ready does not hold the list up; one whose type cannot be
// learnt stays in the list.
bool isMountedFile(const QString& mountPoint) {
  struct statx attributes {};
  const QByteArray native = QFile::encodeName(mountPoint);
  if (::statx(AT_FDCWD, native.constData(), AT_STATX_DONT_SYNC | AT_NO_AUTOMOUNT, STATX_TYPE, &attributes) != 0)
    return false;
  // The kernel reports in stx_mask which fields it filled in; without the type bit the mode says
  // nothing, and the mount stays listed.
  return (attributes.stx_mask & STATX_TYPE) && !S_ISDIR(attributes.stx_mode);
}

}  // namespace

std::vector<MountedDrive> MountedDrives(const QString& mountsTable) {
  std::vector<MountedDrive> drives;
  // The deleter closes the table on every return and is not run for a null pointer.
  const std::unique_ptr<FILE, int (*)(FILE*)> table(::setmntent(QFile::encodeName(mountsTable).constData(), "r"),
                                                     ::endmntent);
  // A table that cannot be opened gives an empty list, not an error.
  if (!table) return drives;
  struct mntent entry {};
  char buffer[4096];
  while (::getmntent_r(table.get(), &entry, buffer, sizeof buffer)) {
    // The strings in entry point into buffer, which the next getmntent_r overwrites, so the drive
    // takes converted copies.
    MountedDrive drive{QFile::decodeName(entry.mnt_dir), QFile::decodeName(entry.mnt_fsname),
                       QString::fromLatin1(entry.mnt_type)};
    if (!drive.mountPoint.startsWith(QLatin1Char('/'))) continue;
    // A later mount on the same point hides the earlier one.
    std::erase_if(drives, [&](const MountedDrive& seen) { return seen.mountPoint == drive.mountPoint; });
    // Filtering comes after the erase above on purpose: a pseudo file system mounted over a listed
    // drive is left out itself but still removes the drive it hides.
    if (isPseudoFileSystem(drive.type) || isSystemMemoryFileSystem(drive)) continue;
    drives.push_back(std::move(drive));
  }
  // Runs after the whole table is read, so mounts already hidden or filtered out cost no statx
  // call.
  std::erase_if(drives, [](const MountedDrive& drive) { return isMountedFile(drive.mountPoint); });
  std::stable_sort(drives.begin(), drives.end(), [](const MountedDrive& a, const MountedDrive& b) {
    const bool aRoot = a.mountPoint == QLatin1String("/");
    const bool bRoot = b.mountPoint == QLatin1String("/");
    // The root goes first whatever the comparison of the names says; two non-root drives fall
    // through to it.
    if (aRoot != bRoot) return aRoot;
    return a.mountPoint < b.mountPoint;
  });
  return drives;
}

int DriveHolding(const std::vector<MountedDrive>& drives, const QString& path) {
  int best = -1;
  qsizetype bestLength = -1;
  for (std::size_t i = 0; i < drives.size(); ++i) {
    const QString& mountPoint = drives[i].mountPoint;
    // The root is taken to hold any path. With drives "/" and "/home", the path "/home/ana"
    // matches both and the longer "/home" wins, while "/homework" matches the root alone.
    const bool holds = mountPoint == QLatin1String("/") || isUnder(path, mountPoint);
    if (holds && mountPoint.size() > bestLength) {
      best = static_cast<int>(i);
      bestLength = mountPoint.size();
    }
  }
  return best;
}

}  // namespace forms
