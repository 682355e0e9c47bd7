#pragma once
// The mounted file systems that hold the user's files: what the drive list
// shows as drives. The kernel's pseudo file systems (proc, sysfs, cgroup,
// devpts and the like, and the tmpfs of /dev, /run and /sys) are left out,
// and so are mounts of single files.

#include <QString>

#include <vector>

namespace forms {

struct MountedDrive {
  QString mountPoint;  // absolute, as the mounts table gives it
  QString device;      // what is mounted there, e.g. "/dev/vda1"
  QString type;        // the file system type, e.g. "ext4"
};

// The drives of a mounts table in the format of /proc/self/mounts: the root
// first, then the others by mount point. A mount point mounted more than once
// counts once, as its last mount, the one in view.
std::vector<MountedDrive> MountedDrives(const QString& mountsTable = QStringLiteral("/proc/self/mounts"));

// The index of the drive holding the absolute path `path`: the one with the
// deepest mount point that contains it; -1 when none does.
int DriveHolding(const std::vector<MountedDrive>& drives, const QString& path);

}  // namespace forms
