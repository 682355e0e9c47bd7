#pragma once
// LoadPicture: reads a picture file.

#include "forms/picture.h"

#include <QString>

namespace forms {

// Reads the picture file at `path` (through NativePath). The kind of picture
// is told from the file's content, not its name. A file that cannot be read
// raises Error, saying which file and why, and gives no picture.
Picture LoadPicture(const QString& path);

}  // namespace forms
