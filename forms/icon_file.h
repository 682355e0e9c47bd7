#pragma once
// Icon and cursor files (.ico, .cur): their directory of images, the choice of
// the image to show, and the transparency mask of their bitmap images.

#include <QByteArray>
#include <QImage>

#include <vector>

namespace forms {

struct IconEntry {
  int width = 0;
  int height = 0;
  int bits = 0;          // colour depth of the image; 32 for a PNG image
  qsizetype offset = 0;  // where the image lies in the file
  qsizetype length = 0;
  bool png = false;
};

// The file's images. Raises PictureDecodeError when the directory or an
// image's header lies outside the file or does not describe an image.
std::vector<IconEntry> ReadIconDirectory(const QByteArray& bytes);

// The image to show: the largest, then the deepest, then the first.
int BestIconEntry(const std::vector<IconEntry>& entries);

// Makes transparent the pixels that the image's AND mask marks (a bitmap image
// of up to 24 bits keeps its transparency in the mask alone). `image` is the
// decoded entry, returned in Format_ARGB32.
QImage ApplyIconMask(QImage image, const QByteArray& bytes, const IconEntry& entry);

}  // namespace forms
