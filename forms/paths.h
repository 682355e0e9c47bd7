#pragma once
// Paths as the program and its user write them, Windows style, turned into
// paths of this file system. Every path that the forms runtime takes goes
// through NativePath, and only through it.
//
// - A backslash separates folders, as a slash does.
// - "c:" (either case) at the start names the system drive, which is the root
//   of the file system ("/"), so "c:\WINDOWS\Escritorio" is /WINDOWS/Escritorio.
// - A relative path starts in the working folder.
// - Nothing else changes: no trimming, no change of case, no other drive letters.
// A file whose name holds a backslash therefore cannot be named.

#include <QString>

namespace forms {

QString NativePath(const QString& path);

// The folder that "c:" names; "/" unless a test moves it elsewhere.
QString SystemDriveRoot();
void SetSystemDriveRoot(const QString& folder);

}  // namespace forms
