#pragma once
// The folder list: the current path's folders from the root down, indented,
// then the current folder's subfolders, sorted. Opening a folder (double
// click, or Enter) changes Path.

#include <QListWidget>

namespace forms {

class DirListBox : public QListWidget {
  Q_OBJECT

 public:
  // Starts on the working folder.
  explicit DirListBox(QWidget* parent = nullptr);

  // The folder shown, as an absolute path of this file system.
  QString Path() const;
  // Shows the folder `path` (through NativePath; a drive list's Drive text is
  // taken too) and raises Change before it returns when the folder changed. A
  // folder that does not exist or cannot be read raises Error, changes nothing
  // and raises no Change.
  void SetPath(const QString& path);

 signals:
  void Change();
};

}  // namespace forms
