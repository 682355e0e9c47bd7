// Device contexts and GetPixel; the picture surface's drawing and units.

#include "forms/color.h"
#include "forms/device_context.h"
#include "forms/error.h"
#include "forms/picture_surface.h"

#include <QTest>

#include <memory>

// Draws on a forms::Surface through its canvas and reads the result back with forms::GetPixel,
// using the handle that canvas gives out. The expected colors thus cover drawing, unit conversion
// and handle lookup together. The tests share no state: those that draw build their own surface,
// and the color composition test calls forms::RGB alone. Data rows supply the edge cases, and the
// checks compare exact pixel values.
class TestDeviceContext : public QObject {
  Q_OBJECT

 private slots:
  void readsPixelsAndMinusOneOutside_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<qint32>("color");
    QTest::newRow("inside") << 2 << 1 << qint32(0x00123456);
    QTest::newRow("top left") << 0 << 0 << qint32(0x00FFFFFF);
    QTest::newRow("right of it") << 4 << 0 << qint32(-1);
    QTest::newRow("below it") << 0 << 3 << qint32(-1);
    QTest::newRow("left of it") << -1 << 0 << qint32(-1);
    QTest::newRow("above it") << 0 << -1 << qint32(-1);
    // Extreme coordinates catch a bounds check or a unit conversion that would overflow int before
    // it compares.
    QTest::newRow("far away") << std::numeric_limits<int>::max() << std::numeric_limits<int>::min() << qint32(-1);
  }
  void readsPixelsAndMinusOneOutside() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(qint32, color);
    // Valid x is 0..3 and valid y is 0..2, so x = 4 and y = 3 in the rows are the first positions
    // outside.
    forms::Surface surface(QSize(4, 3), 0x00FFFFFF);
    // Under the default twips, PSet(2, 1) would land in pixel (0, 0), since both values are below
    // 15.
    surface.Canvas().SetScaleMode(forms::kScalePixels);
    // Red goes in the lowest byte: 0x56 + (0x34 << 8) + (0x12 << 16) gives 0x00123456.
    surface.Canvas().PSet(2, 1, forms::RGB(0x56, 0x34, 0x12));
    QCOMPARE(forms::GetPixel(surface.Canvas().hdc(), x, y), color);
  }

  // A handle is looked up, never trusted: unknown and stale handles read -1,
  // and a slot used again does not answer to its earlier handle.
  void staleAndUnknownHandles() {
    // Held by pointer so the surface can be destroyed in mid-test while its handle value lives on.
    auto first = std::make_unique<forms::Surface>(QSize(2, 2), 0);
    const forms::Hdc stale = first->Canvas().hdc();
    QCOMPARE(forms::GetPixel(stale, 0, 0), 0);
    first.reset();
    QCOMPARE(forms::GetPixel(stale, 0, 0), -1);
    forms::Surface second(QSize(2, 2), 0x00FFFFFF);
    QVERIFY(second.Canvas().hdc() != stale);
    QCOMPARE(forms::GetPixel(stale, 0, 0), -1);
    QCOMPARE(forms::GetPixel(second.Canvas().hdc(), 0, 0), 0x00FFFFFF);
    for (forms::Hdc unknown : {0, -1, 1 << 30, std::numeric_limits<forms::Hdc>::max(), std::numeric_limits<forms::Hdc>::min()}) {
      QCOMPARE(forms::GetPixel(unknown, 0, 0), -1);
    }
    forms::ReleaseDeviceContext(stale);  // releasing twice is harmless
    // Were the release to go by slot alone, the stale handle could take down the context of
    // `second`; reading white shows that it is still registered.
    QCOMPARE(forms::GetPixel(second.Canvas().hdc(), 1, 1), 0x00FFFFFF);
  }

  void psetOutsideDrawsNothing() {
    forms::Surface surface(QSize(3, 3), 0);
    surface.Canvas().SetScaleMode(forms::kScalePixels);
    // A deep copy, so that drawing on the surface afterwards cannot alter the reference image.
    const QImage before = surface.Canvas().Persistent().copy();
    for (auto [x, y] : {std::pair{3, 0}, {0, 3}, {-1, 0}, {0, -1}, {1000000, 1000000}}) {
      surface.Canvas().PSet(x, y, 0x00FFFFFF);
    }
    QCOMPARE(surface.Canvas().Persistent(), before);
  }

  // In twips (the default unit) a pixel is 15 twips.
  void twips() {
    forms::Surface surface(QSize(4, 2), 0);
    QCOMPARE(surface.Canvas().ScaleWidth(), 60);
    QCOMPARE(surface.Canvas().ScaleHeight(), 30);
    // Both are the last twip of their pixel: 44 / 15 and 29 / 15 are cut to 2 and 1, where
    // rounding to nearest would give 3 and 2.
    surface.Canvas().PSet(44, 29, 0x00FFFFFF);  // pixel (2, 1)
    QCOMPARE(forms::GetPixel(surface.Canvas().hdc(), 2, 1), 0x00FFFFFF);
    QCOMPARE(forms::GetPixel(surface.Canvas().hdc(), 3, 1), 0);
  }

  void colorComposition_data() {
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<qint32>("color");
    QTest::newRow("0x56 0x34 0x12") << 0x56 << 0x34 << 0x12 << qint32(0x00123456);
    QTest::newRow("black") << 0 << 0 << 0 << qint32(0);
    QTest::newRow("white") << 255 << 255 << 255 << qint32(0x00FFFFFF);
    // Outside 0..255 a channel is held at the nearest end.
    QTest::newRow("blue of -1") << 128 << 128 << -1 << qint32(0x00008080);
    // Keeping just the low byte of 300 would give 44, so this row tells holding at the end from
    // masking.
    QTest::newRow("above 255") << 300 << 0 << 0 << qint32(0x000000FF);
    QTest::newRow("extremes") << std::numeric_limits<int>::min() << std::numeric_limits<int>::max() << 0
                              << qint32(0x0000FF00);
  }
  void colorComposition() {
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(qint32, color);
    QCOMPARE(forms::RGB(red, green, blue), color);
  }

  void clsShowsThePictureAgain() {
    forms::Surface surface(QSize(3, 3), 0x000000FF);
    surface.Canvas().SetScaleMode(forms::kScalePixels);
    surface.Canvas().PSet(1, 1, 0x00FFFFFF);
    surface.Canvas().Cls();
    QCOMPARE(forms::GetPixel(surface.Canvas().hdc(), 1, 1), 0x000000FF);
    // After the picture is set from the image, Cls leaves that image on show.
    surface.Canvas().PSet(1, 1, 0x00FFFFFF);
    // The image taken here already has the white pixel at (1, 1) but not the one drawn next at (0,
    // 0), so the following Cls must keep the first and drop the second.
    surface.Canvas().SetPicture(surface.Canvas().Image());
    surface.Canvas().PSet(0, 0, 0x00123456);
    surface.Canvas().Cls();
    QCOMPARE(forms::GetPixel(surface.Canvas().hdc(), 1, 1), 0x00FFFFFF);
    QCOMPARE(forms::GetPixel(surface.Canvas().hdc(), 0, 0), 0x000000FF);
  }
};

QTEST_GUILESS_MAIN(TestDeviceContext)
#include "test_device_context.moc"
