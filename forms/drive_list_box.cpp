#include "forms/drive_list_box.h"

#include "forms/mounts.h"

#include <QDir>
#include <QStyle>

namespace forms {

namespace {

// "/  [vda]": the mount point, then the device's own name (a network share or
// a memory file system as the mounts table names it).
QString driveText(const MountedDrive& drive) {
  QString device = drive.device;
  if (device.startsWith(QLatin1String("/dev/"))) device = device.mid(device.lastIndexOf(QLatin1Char('/')) + 1);
  if (device.isEmpty()) return drive.mountPoint;
  return QStringLiteral("%1  [%2]").arg(drive.mountPoint, device);
}

}  // namespace

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  const std::vector<MountedDrive> drives = MountedDrives();
  fill(drives);
  const int start = DriveHolding(drives, QDir::currentPath());
  setCurrentIndex(start >= 0 ? start : 0);
  shownIndex_ = currentIndex();
  // activated is the user's pick (popup, keyboard or wheel); a change made by
  // code raises no Change. Each way of picking first notes the drive shown.
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (index == shownIndex_) return;
    shownIndex_ = index;
    emit Change();
  });
}

QString DriveListBox::Drive() const { return currentData().toString(); }

void DriveListBox::SetDrive(const QString& path) {
  std::vector<MountedDrive> drives;
  for (int i = 0; i < count(); ++i) drives.push_back(MountedDrive{itemData(i).toString(), {}, {}});
  const int index = DriveHolding(drives, path);
  if (index < 0) return;
  setCurrentIndex(index);
  shownIndex_ = index;
}

void DriveListBox::showPopup() {
  // A drive mounted or unmounted since the list was filled shows as the user
  // opens it. The chosen drive stays chosen, and stays listed even if it has
  // gone, so Drive does not change behind the user's back.
  const QString chosen = Drive();
  std::vector<MountedDrive> drives = MountedDrives();
  bool present = false;
  for (const MountedDrive& drive : drives) present = present || drive.mountPoint == chosen;
  if (!present && !chosen.isEmpty()) drives.push_back(MountedDrive{chosen, {}, {}});
  fill(drives);
  setCurrentIndex(findData(chosen));
  shownIndex_ = currentIndex();
  QComboBox::showPopup();
}

void DriveListBox::keyPressEvent(QKeyEvent* event) {
  shownIndex_ = currentIndex();
  QComboBox::keyPressEvent(event);
}

void DriveListBox::wheelEvent(QWheelEvent* event) {
  shownIndex_ = currentIndex();
  QComboBox::wheelEvent(event);
}

void DriveListBox::fill(const std::vector<MountedDrive>& drives) {
  const QIcon icon = style()->standardIcon(QStyle::SP_DriveHDIcon);
  clear();
  for (const MountedDrive& drive : drives) addItem(icon, driveText(drive), drive.mountPoint);
  // The root is always there, even where the mounts table cannot be read.
  if (count() == 0) addItem(icon, QStringLiteral("/"), QStringLiteral("/"));
}

}  // namespace forms
