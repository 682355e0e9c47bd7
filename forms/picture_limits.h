#pragma once
// How large a picture the runtime agrees to read. A header may claim any size;
// a picture beyond these limits is refused before its pixels are allocated, so a
// hostile or damaged file cannot make the program take gigabytes.

#include <cstdint>

namespace forms {

// At most 128 megapixels (a 10000 x 10000 picture fits) ...
constexpr std::int64_t kMaxPicturePixels = std::int64_t{128} * 1024 * 1024;
// ... and at most 32767 pixels on either side.
constexpr int kMaxPictureSide = 32767;
// The most memory one decoder may allocate for a picture's pixels: the largest
// picture at 8 bytes a pixel (16-bit colour with alpha), 1 GiB.
constexpr int kMaxDecodeMegabytes = static_cast<int>(kMaxPicturePixels * 8 / (1024 * 1024));
// A picture file larger than this is not read at all (512 MiB).
constexpr std::int64_t kMaxPictureFileBytes = std::int64_t{512} * 1024 * 1024;

// The top-left area that LoadPicture decodes at once; larger than every box of
// the program. The rest of a larger picture is decoded when it is asked for.
constexpr int kPreviewSide = 256;

}  // namespace forms
