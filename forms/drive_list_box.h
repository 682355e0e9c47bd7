#pragma once
// The drive list: the mounted file systems, root first, then the others by
// mount point; the kernel's pseudo file systems are left out.

#include <QComboBox>

namespace forms {

class DriveListBox : public QComboBox {
  Q_OBJECT

 public:
  explicit DriveListBox(QWidget* parent = nullptr);

  // The chosen drive, as text that a folder list takes as a path.
  QString Drive() const;

 signals:
  // The user picked another drive.
  void Change();
};

}  // namespace forms
