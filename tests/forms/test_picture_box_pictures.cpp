// A box's Picture: shown from the top-left corner at its own size over the back
// colour; Cls, Image and Picture set from Image; what hdc reads; saving a box.

#include "forms/color.h"
#include "forms/device_context.h"
#include "forms/picture_box.h"
#include "forms/picture_loader.h"
#include "forms/picture_saver.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr std::int32_t kBack = 0x00123456;  // 0x00BBGGRR

QImage numbered(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 99));
  }
  return image;
}

std::int32_t colorOf(QRgb rgb) { return forms::RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

}  // namespace

class TestPictureBoxPictures : public QObject {
  Q_OBJECT

 private slots:
  void showsPictureFromTopLeft_data() {
    QTest::addColumn<QSize>("pictureSize");
    QTest::newRow("smaller than the client area") << QSize(40, 30);
    QTest::newRow("narrower, taller") << QSize(20, 150);
    QTest::newRow("exactly the client area") << QSize(96, 96);
    QTest::newRow("larger") << QSize(150, 150);
  }
  void showsPictureFromTopLeft() {
    QFETCH(QSize, pictureSize);
    forms::PictureBox box(nullptr, QSize(98, 98), true, kBack);
    const QImage image = numbered(pictureSize);
    box.SetPicture(forms::Picture(image));
    const forms::Hdc hdc = box.Canvas().hdc();
    for (int y = 0; y < 96; ++y) {
      for (int x = 0; x < 96; ++x) {
        const bool covered = x < pictureSize.width() && y < pictureSize.height();
        const std::int32_t want = covered ? colorOf(image.pixel(x, y)) : kBack;
        if (forms::GetPixel(hdc, x, y) != want) QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
      }
    }
    QCOMPARE(forms::GetPixel(hdc, 96, 0), -1);
  }

  // Clear pixels of a loaded picture show the back colour.
  void transparencyShowsBackColor() {
    forms::Surface surface(QSize(60, 40), kBack);
    surface.Canvas().SetPicture(forms::LoadPicture(QStringLiteral(BRINSELOT_FIXTURES "/pictures/png_alpha.png")));
    const forms::Hdc hdc = surface.Canvas().hdc();
    QCOMPARE(forms::GetPixel(hdc, 40, 24), kBack);       // the clear block
    QCOMPARE(forms::GetPixel(hdc, 8, 8), forms::RGB(200, 30, 30));
    QCOMPARE(forms::GetPixel(hdc, 50, 8), kBack);        // beyond the picture
  }

  void clsShowsPictureAgain() {
    forms::Surface surface(QSize(10, 10), kBack);
    surface.Canvas().SetScaleMode(forms::kScalePixels);
    surface.Canvas().SetPicture(forms::Picture(numbered(QSize(5, 5))));
    surface.Canvas().PSet(2, 2, 0x00FFFFFF);
    surface.Canvas().PSet(8, 8, 0x00FFFFFF);
    surface.Canvas().Cls();
    QCOMPARE(forms::GetPixel(surface.Canvas().hdc(), 2, 2), forms::RGB(2, 2, 99));
    QCOMPARE(forms::GetPixel(surface.Canvas().hdc(), 8, 8), kBack);
  }

  // Picture set from Image is a still copy: what was drawn stays through Cls,
  // and later drawing does not reach the copy.
  void pictureFromImageIsStill() {
    forms::Surface surface(QSize(10, 10), kBack);
    surface.Canvas().SetScaleMode(forms::kScalePixels);
    surface.Canvas().PSet(3, 4, 0x000000FF);
    surface.Canvas().SetPicture(surface.Canvas().Image());
    surface.Canvas().PSet(5, 5, 0x0000FF00);
    QCOMPARE(colorOf(surface.Canvas().Picture().Pixels().pixel(5, 5)), kBack);
    surface.Canvas().Cls();
    QCOMPARE(forms::GetPixel(surface.Canvas().hdc(), 3, 4), 0x000000FF);
    QCOMPARE(forms::GetPixel(surface.Canvas().hdc(), 5, 5), kBack);
  }

  // Saving a box saves its Picture, not what was drawn over it.
  void savingABoxSavesItsPicture() {
    QTemporaryDir dir;
    forms::PictureBox box(nullptr, QSize(97, 98), true, kBack);
    box.SetPicture(forms::Picture(numbered(QSize(3, 2))));
    box.Canvas().SetScaleMode(forms::kScalePixels);
    box.Canvas().PSet(0, 0, 0x00FFFFFF);
    const QString path = dir.filePath(QStringLiteral("box.bmp"));
    forms::SavePicture(box, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bmp = file.readAll();
    QCOMPARE(bmp.size(), 54 + 2 * 12);
    QCOMPARE(bmp.mid(54 + 12, 3), QByteArray("\x63\x00\x00", 3));  // top row, first pixel: blue 99, green 0, red 0
  }
};

QTEST_MAIN(TestPictureBoxPictures)
#include "test_picture_box_pictures.moc"
