#include "forms/picture_saver.h"

#include "forms/error.h"
#include "forms/paths.h"

#include <QSaveFile>

namespace forms {

void SavePicture(const Picture& picture, const QString& path) {
  // Placeholder until the bitmap writer lands.
  QSaveFile file(NativePath(path));
  if (picture.IsNull() || !file.open(QIODevice::WriteOnly) || !picture.Pixels().save(&file, "BMP") || !file.commit()) {
    throw Error(QStringLiteral("No se pudo guardar «%1».").arg(path));
  }
}

}  // namespace forms
