#pragma once
// What the folder and file lists share: turning a path they are given into a
// folder of this file system, checking that the folder can be listed, and
// the order in which names are listed.

#include <QString>
#include <QStringList>

namespace forms {

// The absolute, clean path (no trailing separator except for "/") that a path
// given to a list names, through NativePath; relative paths start in the
// working folder.
QString FolderPath(const QString& path);

// Raises Error unless `folder` (a FolderPath) is an existing folder whose
// entries can be listed. The message names the folder as `given`, the text
// the list was given.
void CheckFolder(const QString& given, const QString& folder);

// Sorts names as a list shows them: alphabetically as a Spanish reader
// expects, without regard to case, accented letters beside their plain ones,
// "ñ" after "n"; names that differ only in case keep a fixed order.
void SortNames(QStringList& names);

}  // namespace forms
