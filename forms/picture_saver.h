#pragma once
// SavePicture: writes a picture as a Windows bitmap file.

#include "forms/picture.h"

#include <QString>

namespace forms {

// Writes `picture` to `path` (through NativePath) as an uncompressed 24-bit
// Windows bitmap of its size. The file appears whole or not at all: a save
// that fails leaves what was on disk untouched and raises Error with the reason.
// An existing file of that name is replaced.
void SavePicture(const Picture& picture, const QString& path);

}  // namespace forms
