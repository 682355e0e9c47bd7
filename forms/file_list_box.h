#pragma once
// The file list: the files of one folder whose names match one of the
// ";"-separated wildcards of Pattern, without regard to case; hidden files are
// not listed; sorted by name.

#include <QListWidget>

namespace forms {

class FileListBox : public QListWidget {
  Q_OBJECT

 public:
  // Starts on the working folder, with the pattern "*.*".
  explicit FileListBox(QWidget* parent = nullptr);

  QString Path() const;
  // Lists the folder `path` (through NativePath). A folder that does not
  // exist or cannot be read raises Error and changes nothing.
  void SetPath(const QString& path);

  QString Pattern() const;
  void SetPattern(const QString& pattern);

  // The selected file's name without its folder; empty when none is selected.
  QString FileName() const;

 signals:
  // The user picked a file with the mouse or moved the selection with the keyboard.
  void Click();
};

}  // namespace forms
