#pragma once
// Decoding through GraphicsMagick, for the kinds that Qt cannot read: PCX,
// Photo CD (its 768 x 512 base image) and TGA.
//
// GraphicsMagick is pinned down before its first use: every coder but these
// three is unregistered, so that no content can reach a PostScript, SVG or
// other reader that renders, runs programs or opens other files; each read
// names its decoder explicitly; pixels, sides and memory are limited, and the
// disk and memory-mapped file limits are 0, so that no pixel cache is ever
// written to a temporary file; it works on one thread.

#include "forms/picture_kind.h"

#include <QByteArray>
#include <QImage>

namespace forms {

// Decodes the whole picture in `bytes` with the decoder of `kind` (Pcx, Pcd or
// Tga) alone, in Format_ARGB32 or Format_RGB32. Raises PictureDecodeError for
// data that decoder rejects or warns about, and for a picture beyond the limits.
QImage DecodeWithMagick(PictureKind kind, const QByteArray& bytes);

}  // namespace forms
