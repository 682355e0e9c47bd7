/*
 * Checks a picture's size and words the error for one that is too large; zero or negative sides
 * count as damage.
 */
#include "forms/picture_decode_error.h"

#include "forms/picture_limits.h"

namespace forms {

QString TooLargeReason(qint64 width, qint64 height) {
  return QStringLiteral("la imagen es demasiado grande (%1 x %2 píxeles; se admiten hasta %3 millones de píxeles y %4 "
                        "píxeles por lado)")
      .arg(width)
      .arg(height)
      .arg(kMaxPicturePixels / 1000000)
      .arg(kMaxPictureSide);
}

void CheckPictureSize(qint64 width, qint64 height) {
  if (width <= 0 || height <= 0) throw PictureDecodeError{DamagedReason()};
  // The sides are tested first, so the product is taken only of sides within the limit.
  if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels) {
    throw PictureDecodeError{TooLargeReason(width, height)};
  }
}

}  // namespace forms
