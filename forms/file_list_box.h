#pragma once
// The file list: the files of one folder whose names match one of the
// ";"-separated wildcards of Pattern, without regard to case; hidden files are
// not listed; sorted by name.

#include "forms/wildcard.h"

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
  // Lists the folder anew with `pattern`; a folder that can no longer be read
  // raises Error and changes nothing.
  void SetPattern(const QString& pattern);

  // The selected file's name without its folder; empty when none is selected.
  QString FileName() const;

 signals:
  // The user picked a file with the mouse or moved the selection with the keyboard.
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Lists `folder` (`given` names it in an error) with `wildcards`.
  void list(const QString& given, const QString& folder, const WildcardPattern& wildcards);

  QString path_;
  QString pattern_;
  WildcardPattern wildcards_;
};

}  // namespace forms
