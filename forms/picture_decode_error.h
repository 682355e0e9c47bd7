#pragma once
// Why a picture's bytes could not be decoded: a Spanish phrase that the loader
// puts after the file's name.

#include <QString>

namespace forms {

struct PictureDecodeError {
  QString reason;
};

// The reasons shared by every kind.
inline QString DamagedReason() { return QStringLiteral("el archivo está dañado o incompleto"); }
QString TooLargeReason(qint64 width, qint64 height);
// Raises PictureDecodeError for a size beyond the limits or without pixels.
void CheckPictureSize(qint64 width, qint64 height);

}  // namespace forms
