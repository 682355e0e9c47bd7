// Writes an icon file's image as a PNG, its mask made transparency:
// icon_png <icon file> <png file>.
#include "forms/error.h"
#include "forms/picture_loader.h"

#include <QCoreApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "Uso: icon_png <archivo .ico> <archivo .png>\n");
    return 2;
  }
  const QString from = QString::fromLocal8Bit(argv[1]);
  const QString to = QString::fromLocal8Bit(argv[2]);
  try {
    const QImage image = forms::LoadPicture(from).Pixels();
    if (!image.save(to, "PNG")) {
      std::fprintf(stderr, "No se puede escribir \"%s\".\n", qUtf8Printable(to));
      return 1;
    }
  } catch (const forms::Error& error) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(error.message()));
    return 1;
  }
  return 0;
}
