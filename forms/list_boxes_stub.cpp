// Temporary: the list controls' first cut, replaced by drive_list_box.cpp, dir_list_box.cpp and file_list_box.cpp.
#include "forms/dir_list_box.h"
#include "forms/drive_list_box.h"
#include "forms/file_list_box.h"

#include <QDir>

namespace forms {

// The first item added becomes the current one, so Drive() gives "/".
DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) { addItem(QStringLiteral("/")); }
QString DriveListBox::Drive() const { return currentText(); }

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {}
// Asks for the process's working folder at each call; the widget stores no path.
QString DirListBox::Path() const { return QDir::currentPath(); }
// The argument is dropped, so Path() is unaffected by this call.
void DirListBox::SetPath(const QString&) {}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {}
QString FileListBox::Path() const { return QDir::currentPath(); }
void FileListBox::SetPath(const QString&) {}
QString FileListBox::Pattern() const { return QStringLiteral("*.*"); }
void FileListBox::SetPattern(const QString&) {}
// Gives a null QString, which also counts as empty.
QString FileListBox::FileName() const { return {}; }

}  // namespace forms
