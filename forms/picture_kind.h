#pragma once
// Which kind of picture a file holds, told from its first bytes (its
// signature), never from its name.

#include <QByteArray>
#include <QSize>
#include <QString>

namespace forms {

enum class PictureKind { Unknown, Jpeg, Png, Gif, Bmp, Tiff, Icon, Cursor, Pcx, Pcd, Tga };

// TGA has no signature and a header that other kinds can resemble: it is
// what is left when no other kind matches and the header is a plausible TGA.
PictureKind DetectPictureKind(const QByteArray& bytes);

// The size that the header of a PCX, TGA, BMP or GIF file claims, before any
// pixel is decoded; invalid for other kinds (their readers tell it).
QSize ClaimedSize(PictureKind kind, const QByteArray& bytes);

// The kind's name in messages ("JPEG", "PCX", ...).
QString PictureKindName(PictureKind kind);

}  // namespace forms
