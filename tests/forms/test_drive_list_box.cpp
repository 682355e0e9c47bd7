// The drive list: which mounted file systems are drives and in what order,
// the drive holding a path, and the list itself: its start drive, what Drive
// gives, and Change only when the user picks another drive.

#include "forms/dir_list_box.h"
#include "forms/drive_list_box.h"
#include "forms/mounts.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks how a mount table becomes a list of drives, which of those drives holds a path, and how
// the list widget offers them. The table tests write their text to a temporary file and pass its
// name to forms::MountedDrives, and the lookup test gives forms::DriveHolding a fixed vector. The
// widget tests run on the drives that the machine really has, so they compare the widget with
// itself and with the working folder instead of with fixed names.
QStringList mountPoints(const std::vector<forms::MountedDrive>& drives) {
  QStringList points;
  for (const forms::MountedDrive& drive : drives) points << drive.mountPoint;
  return points;
}

}  // namespace

class TestDriveListBox : public QObject {
  Q_OBJECT

 private slots:
  void drives_data();
  void drives();
  void driveHolding_data();
  void driveHolding();
  void startsOnTheWorkingDrive();
  void changeOnlyWhenTheUserPicksAnother();
};

void TestDriveListBox::drives_data() {
  QTest::addColumn<QString>("table");  // "@" stands for a file in a temporary folder
  QTest::addColumn<QStringList>("expected");

  // Covers the choice by type and by place: kernel file systems are left out, and tmpfs counts at
  // /tmp but not at /dev/shm or below /run. The network share stays in. The result is sorted by
  // mount point, not in table order, and the escape \040 in a mount point is read as a space.
  QTest::newRow("a machine's table") << "proc /proc proc rw 0 0\n"
                                        "sysfs /sys sysfs rw 0 0\n"
                                        "devtmpfs /dev devtmpfs rw 0 0\n"
                                        "tmpfs /dev/shm tmpfs rw 0 0\n"
                                        "devpts /dev/pts devpts rw 0 0\n"
                                        "/dev/sdb1 /media/ana/USB vfat rw 0 0\n"
                                        "/dev/vda1 / ext4 rw 0 0\n"
                                        "tmpfs /run tmpfs rw 0 0\n"
                                        "tmpfs /run/user/1000 tmpfs rw 0 0\n"
                                        "tmpfs /tmp tmpfs rw 0 0\n"
                                        "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
                                        "/dev/vda2 /home ext4 rw 0 0\n"
                                        "server:/export /mnt/net nfs4 rw 0 0\n"
                                        "gvfsd-fuse /run/user/1000/gvfs fuse.gvfsd-fuse rw 0 0\n"
                                        "/dev/sdc1 /media/ana/DISCO\\040DOS ext4 rw 0 0\n"
                                     << QStringList{"/", "/home", "/media/ana/DISCO DOS", "/media/ana/USB", "/mnt/net", "/tmp"};
  // The overlay counts as a drive because it is the root. The same device appears twice after it:
  // mounted on a file it is dropped, mounted on /data it is kept.
  QTest::newRow("a container's table") << "overlay / overlay rw 0 0\n"
                                          "proc /proc proc rw 0 0\n"
                                          "/dev/vda1 @ ext4 rw 0 0\n"
                                          "/dev/vda1 /data ext4 rw 0 0\n"
                                       << QStringList{"/", "/data"};
  // The last mount on a point decides. /srv ends up as proc and is dropped even though ext4 lies
  // beneath it, while /opt goes from ext4 to xfs and is listed once.
  QTest::newRow("a later mount hides an earlier one") << "/dev/vda1 / ext4 rw 0 0\n"
                                                         "/dev/vdb1 /srv ext4 rw 0 0\n"
                                                         "proc /srv proc rw 0 0\n"
                                                         "/dev/vdc1 /opt ext4 rw 0 0\n"
                                                         "/dev/vdd1 /opt xfs rw 0 0\n"
                                                      << QStringList{"/", "/opt"};
}

void TestDriveListBox::drives() {
  QFETCH(QString, table);
  QFETCH(QStringList, expected);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  // A mount of one file, as containers mount /etc/hosts, is no drive.
  const QString mountedFile = dir.filePath(QStringLiteral("hosts"));
  // Opening for writing creates the file; it must exist on disk by the time the table is read, or
  // nothing would show that the mount point is no folder.
  QFile(mountedFile).open(QIODevice::WriteOnly);
  QFile file(dir.filePath(QStringLiteral("mounts")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(table.replace(QLatin1Char('@'), mountedFile).toUtf8());
  // Closing flushes the buffered text, which MountedDrives then reads through the file name.
  file.close();

  const std::vector<forms::MountedDrive> drives = forms::MountedDrives(file.fileName());
  QCOMPARE(mountPoints(drives), expected);
  // Just one table has the share; its device must be the first column as written, with the
  // server's name.
  if (expected.contains(QStringLiteral("/mnt/net"))) {
    QCOMPARE(drives[static_cast<std::size_t>(expected.indexOf(QStringLiteral("/mnt/net")))].device, QStringLiteral("server:/export"));
  }
}

void TestDriveListBox::driveHolding_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("expected");

  QTest::newRow("on the root") << "/etc/fstab" << 0;
  QTest::newRow("a mount point itself") << "/home" << 1;
  // All three mount points lead to this path, so the longest one has to win over the first match.
  QTest::newRow("the deepest mount point") << "/home/ana/net/fotos" << 2;
  // "/homework" begins with "/home", but the next character is no separator, so the path belongs
  // to the root.
  QTest::newRow("a name that only starts alike") << "/homework" << 0;
}

void TestDriveListBox::driveHolding() {
  QFETCH(QString, path);
  QFETCH(int, expected);
  // The expected values are indexes into this vector: 0 is the root, 1 is /home, 2 is the share.
  const std::vector<forms::MountedDrive> drives = {{"/", "/dev/vda1", "ext4"},
                                                   {"/home", "/dev/vda2", "ext4"},
                                                   {"/home/ana/net", "server:/fotos", "nfs4"}};
  QCOMPARE(forms::DriveHolding(drives, path), expected);
}

void TestDriveListBox::startsOnTheWorkingDrive() {
  forms::DriveListBox list;
  QVERIFY(list.count() >= 1);
  // The root sorts before any other mount point, so it is item 0. The item's data is the bare
  // mount point, while its text need only begin with it.
  QCOMPARE(list.itemData(0).toString(), QStringLiteral("/"));
  QVERIFY(list.itemText(0).startsWith(QStringLiteral("/")));
  // The start drive holds the working folder: the deepest such mount point.
  const QString drive = list.Drive();
  const QString working = QDir::currentPath();
  // The root is compared on its own because adding a separator to it would give "//", which no
  // working folder starts with.
  QVERIFY2(drive == QLatin1String("/") || working == drive || working.startsWith(drive + QLatin1Char('/')),
           qPrintable(drive + QStringLiteral(" / ") + working));
  // No listed drive that holds the working folder may be deeper than the chosen one. With /home
  // and /home/ana both mounted and /home/ana/x as working folder, Drive must be /home/ana.
  for (int i = 0; i < list.count(); ++i) {
    const QString other = list.itemData(i).toString();
    if (working.startsWith(other + QLatin1Char('/')) || working == other) QVERIFY(other.size() <= drive.size() || drive == other);
  }
  // What Drive gives, a folder list takes as a path.
  forms::DirListBox dir;
  dir.SetPath(list.itemData(0).toString());
  QCOMPARE(dir.Path(), QStringLiteral("/"));
}

void TestDriveListBox::changeOnlyWhenTheUserPicksAnother() {
  forms::DriveListBox list;
  QSignalSpy changes(&list, &forms::DriveListBox::Change);
  // Code that moves the list, and a pick of the drive already chosen, raise
  // nothing.
  emit list.activated(list.currentIndex());
  // A combo box emits activated even when the user picks the entry that is already current, so the
  // list itself has to notice that the drive is the same.
  QCOMPARE(changes.count(), 0);
  if (list.count() < 2) QSKIP("one drive only here: no other drive to pick");
  // Moves to an entry that is sure to differ, so the silence checked next is not due to an
  // unchanged index.
  list.setCurrentIndex(list.currentIndex() == 0 ? 1 : 0);
  QCOMPARE(changes.count(), 0);

  // The user picks another drive with the keyboard: Change, and Drive is the
  // picked one when it is raised.
  QStringList seen;
  connect(&list, &forms::DriveListBox::Change, &list, [&] { seen << list.Drive(); });
  QTest::keyClick(&list, Qt::Key_Home);
  QTest::keyClick(&list, Qt::Key_Home);
  QTest::keyClick(&list, Qt::Key_Down);
  // Three keys give two entries. When the code above moved the list to item 1, the first Home
  // picks "/", the second finds it already chosen and raises nothing, and Down picks item 1.
  QCOMPARE(seen, (QStringList{QStringLiteral("/"), list.itemData(1).toString()}));
}

QTEST_MAIN(TestDriveListBox)
#include "test_drive_list_box.moc"
