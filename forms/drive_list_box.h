#pragma once
// The drive list: the mounted file systems, root first, then the others by
// mount point; the kernel's pseudo file systems are left out.

#include <QComboBox>

#include <vector>

namespace forms {

struct MountedDrive;

class DriveListBox : public QComboBox {
  Q_OBJECT

 public:
  // Starts on the drive holding the working folder.
  explicit DriveListBox(QWidget* parent = nullptr);

  // The chosen drive, as text that a folder list takes as a path: its mount
  // point.
  QString Drive() const;
  // Chooses the drive that holds the folder `path` (absolute), raising no Change.
  void SetDrive(const QString& path);

  void showPopup() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 signals:
  // The user picked another drive.
  void Change();

 private:
  void fill(const std::vector<MountedDrive>& drives);

  int shownIndex_ = -1;  // the drive before the user's pick
};

}  // namespace forms
