#pragma once
// Decoding through Qt's image readers: JPEG, PNG, GIF (its first frame), BMP,
// ICO and CUR (the best image, with its mask) and TIFF (its first page).

#include "forms/picture_kind.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace forms {

struct DecodedPicture {
  QSize size;     // the whole picture's size
  QImage pixels;  // its top-left part as decoded, Format_ARGB32 or Format_RGB32
};

// Whether the kind's reader can decode a top-left part without the rest.
bool QtDecodesPart(PictureKind kind);

// Decodes `bytes` of that kind: the top-left `area` (cut to the picture's size)
// where the reader can decode a part, else the whole picture. Raises
// PictureDecodeError for a file the reader reports as damaged or incomplete,
// and for a picture larger than the limits.
DecodedPicture DecodeWithQt(PictureKind kind, const QByteArray& bytes, QSize area);

}  // namespace forms
