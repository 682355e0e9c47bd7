#include "forms/picture_loader.h"

#include "forms/error.h"
#include "forms/paths.h"

#include <QImageReader>

namespace forms {

Picture LoadPicture(const QString& path) {
  // Placeholder until the full loader lands.
  QImageReader reader(NativePath(path));
  QImage image = reader.read();
  if (image.isNull()) throw Error(QStringLiteral("No se pudo leer la imagen «%1»: %2").arg(path, reader.errorString()));
  return Picture(std::move(image));
}

}  // namespace forms
