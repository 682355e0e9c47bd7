#include "forms/picture_reader_magick.h"

#include "forms/picture_decode_error.h"
#include "forms/picture_limits.h"

#include <cstdio>
#include <cstring>
#include <sys/types.h>

#include <magick/api.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace forms {

namespace {

constexpr const char* kKeptCoders[] = {"PCX", "PCD", "TGA"};

bool kept(const char* name) {
  for (const char* coder : kKeptCoders) {
    if (std::strcmp(coder, name) == 0) return true;
  }
  return false;
}

// Initialises GraphicsMagick once, at the first use, and pins it down.
// Returns false when it cannot be made safe; it is then never used.
bool magickReady() {
  static const bool ready = [] {
    InitializeMagick(nullptr);
    SetMagickResourceLimit(ThreadsResource, 1);
    SetMagickResourceLimit(DiskResource, 0);
    SetMagickResourceLimit(MapResource, 0);
    SetMagickResourceLimit(MemoryResource, kMaxDecodeMegabytes * std::int64_t{1024} * 1024);
    SetMagickResourceLimit(PixelsResource, kMaxPicturePixels);
    SetMagickResourceLimit(WidthResource, kMaxPictureSide);
    SetMagickResourceLimit(HeightResource, kMaxPictureSide);
    SetMagickResourceLimit(ReadResource, kMaxPictureFileBytes);

    ExceptionInfo exception;
    GetExceptionInfo(&exception);
    MagickInfo** coders = GetMagickInfoArray(&exception);
    DestroyExceptionInfo(&exception);
    if (!coders) return false;
    std::vector<std::string> others;
    for (MagickInfo** coder = coders; *coder; ++coder) {
      if (!kept((*coder)->name)) others.emplace_back((*coder)->name);
    }
    std::free(coders);
    for (const std::string& name : others) UnregisterMagickInfo(name.c_str());

    // Each kept coder must read from memory: one that cannot would have its
    // data copied to a temporary file.
    for (const char* name : kKeptCoders) {
      GetExceptionInfo(&exception);
      const MagickInfo* info = GetMagickInfo(name, &exception);
      DestroyExceptionInfo(&exception);
      if (!info || !info->decoder || !info->blob_support) return false;
    }
    GetExceptionInfo(&exception);
    MagickInfo** left = GetMagickInfoArray(&exception);
    DestroyExceptionInfo(&exception);
    bool onlyKept = left != nullptr;
    for (MagickInfo** coder = left; coder && *coder; ++coder) onlyKept = onlyKept && kept((*coder)->name);
    std::free(left);
    return onlyKept;
  }();
  return ready;
}

struct ImageInfoDeleter {
  void operator()(ImageInfo* info) const { DestroyImageInfo(info); }
};
struct ImageDeleter {
  void operator()(Image* image) const { DestroyImageList(image); }
};

const char* coderName(PictureKind kind) {
  switch (kind) {
    case PictureKind::Pcx: return "PCX";
    case PictureKind::Pcd: return "PCD";
    case PictureKind::Tga: return "TGA";
    default: return nullptr;
  }
}

}  // namespace

QImage DecodeWithMagick(PictureKind kind, const QByteArray& bytes) {
  const char* coder = coderName(kind);
  if (!coder || !magickReady()) throw PictureDecodeError{DamagedReason()};

  std::unique_ptr<ImageInfo, ImageInfoDeleter> info(CloneImageInfo(nullptr));
  // The prefix names the one decoder to use; the data itself comes from memory.
  std::snprintf(info->filename, MaxTextExtent, "%s:picture", coder);
  std::snprintf(info->magick, MaxTextExtent, "%s", coder);
  info->affirm = MagickTrue;
  info->ping = MagickFalse;
  if (kind == PictureKind::Pcd) {
    info->subimage = 3;  // the base image, 768 x 512
    info->subrange = 1;
  }

  ExceptionInfo exception;
  GetExceptionInfo(&exception);
  std::unique_ptr<Image, ImageDeleter> image(
      BlobToImage(info.get(), bytes.constData(), static_cast<size_t>(bytes.size()), &exception));
  const ExceptionType severity = exception.severity;
  DestroyExceptionInfo(&exception);
  if (severity == ResourceLimitError && image == nullptr) {
    throw PictureDecodeError{QStringLiteral("la imagen es demasiado grande (se admiten hasta %1 millones de píxeles)")
                                 .arg(kMaxPicturePixels / 1000000)};
  }
  // A warning means the decoder found the data damaged but went on: refused too.
  if (!image || severity != UndefinedException) throw PictureDecodeError{DamagedReason()};

  const qint64 width = static_cast<qint64>(image->columns), height = static_cast<qint64>(image->rows);
  if (width <= 0 || height <= 0) throw PictureDecodeError{DamagedReason()};
  if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels) {
    throw PictureDecodeError{TooLargeReason(width, height)};
  }
  const bool alpha = image->matte != MagickFalse;
  QImage pixels(static_cast<int>(width), static_cast<int>(height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (pixels.isNull()) throw PictureDecodeError{TooLargeReason(width, height)};
  GetExceptionInfo(&exception);
  bool ok = true;
  // Row by row: a QImage row may be longer than its pixels.
  for (int y = 0; y < pixels.height() && ok; ++y) {
    ok = DispatchImage(image.get(), 0, y, static_cast<unsigned long>(width), 1, "BGRA", CharPixel,
                       pixels.scanLine(y), &exception) == MagickPass;
  }
  DestroyExceptionInfo(&exception);
  if (!ok) throw PictureDecodeError{DamagedReason()};
  if (!alpha) {
    // A picture without transparency is opaque throughout, whatever its alpha bytes hold.
    for (int y = 0; y < pixels.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
      for (int x = 0; x < pixels.width(); ++x) line[x] |= 0xFF000000u;
    }
  }
  return pixels;
}

}  // namespace forms
