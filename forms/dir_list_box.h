#pragma once
// The folder list: the current path's folders from the root down, indented,
// then the current folder's subfolders, sorted. Opening a folder (double
// click, or Enter) changes Path.

#include <QListWidget>

namespace forms {

class DirListBox : public QListWidget {
  Q_OBJECT

 public:
  // What each entry holds besides its name: the folder's absolute path, and
  // how many steps it is indented (the root 0, each folder below one more).
  static constexpr int FolderRole = Qt::UserRole;
  static constexpr int IndentRole = Qt::UserRole + 1;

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

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void fill(const QString& folder, const QStringList& subfolders);
  // The user opened an entry; a failure is reported to the user.
  void open(const QListWidgetItem* item);

  QString path_;
};

}  // namespace forms
