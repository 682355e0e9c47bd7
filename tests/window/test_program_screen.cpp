// The real program on a real X server (Xvfb, with no window manager): its
// window placed as laid out, and what the screen shows at chosen points.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "x_session.h"

#include <cstdlib>

namespace {

// The fixtures macro must be a string literal, since it is joined to the rest at compile time.
// Cleaning the path only folds the ".." parts and never looks at the disk, so a missing picture
// shows up where it is copied or loaded.
QString PicturePath(const char* name) {
  return QDir::cleanPath(QStringLiteral(BRINSELOT_FIXTURES "/../../window/pictures/") + QString::fromLatin1(name));
}

// Colours within `tolerance` per channel.
bool Near(QRgb a, QRgb b, int tolerance) {
  // The limit is inclusive: with tolerance 2, 100 matches 102 but not 103. Alpha is ignored.
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The first place where `shown` differs from `expected`, or an empty text.
QString Difference(const QImage& shown, const QImage& expected, int tolerance) {
  // Comparing sizes first also keeps every pixel read below within both images. Two null images
  // count as equal, so the caller has to rule that out.
  if (shown.size() != expected.size()) return QStringLiteral("tamaño distinto");
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (!Near(shown.pixel(x, y), expected.pixel(x, y), tolerance)) {
        return QStringLiteral("(%1, %2): %3 en lugar de %4")
            .arg(x)
            .arg(y)
            .arg(QColor(shown.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
      }
    }
  }
  return {};
}

}  // namespace

// One server, one program run and one screenshot serve the whole class: initTestCase takes the
// picture, and the pixel tests only read it. Only the placement test asks the live display again.
class TestProgramScreen : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Skipping here skips every test in the class, so a machine without the tools reports no
    // failures.
    if (const QString missing = XSession::missingTool(); !missing.isEmpty()) QSKIP(qPrintable(missing + " is not installed"));
    QVERIFY2(session_.startServer(), "Xvfb did not start");
    QVERIFY(workFolder_.isValid());
    // A folder with two pictures, as a user's would be.
    const QString pictures = workFolder_.path() + QStringLiteral("/Imagenes");
    QVERIFY(QDir().mkpath(pictures));
    QVERIFY(QFile::copy(PicturePath("picture2_start.jpg"), pictures + QStringLiteral("/atardecer.jpg")));
    QVERIFY(QFile::copy(PicturePath("picture1_start.jpg"), pictures + QStringLiteral("/ondas.jpg")));
    // The server has to be up first, because starting it sets the DISPLAY that the program
    // inherits. This returns true only once the background colour shows at (330, 125), so the
    // screenshot below isn't taken before the window has painted.
    QVERIFY2(session_.startProgram(pictures), "the window did not show");
    client_ = session_.client();
    QVERIFY2(!client_.isNull(), "no screenshot");
    // Kept for looking at by eye; the result of saving is not checked.
    client_.save(QStringLiteral(BRINSELOT_BINARY_DIR "/screenshot.png"));
  }

  void windowIsPlacedAsLaidOut() {
    const QString text = session_.run(QStringLiteral("xwininfo"), {QStringLiteral("-name"), QStringLiteral("Brinselot")});
    // These numbers repeat kClientOrigin and kClientSize in XSession, which cut the screenshot out
    // of the screen, so a layout change must alter both. The match is literal, including the two
    // spaces.
    QVERIFY2(text.contains(QStringLiteral("Absolute upper-left X:  261")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Absolute upper-left Y:  235")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Width: 463")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Height: 254")), qPrintable(text));
  }

  void backgroundWhereNothingElseLies_data() {
    QTest::addColumn<QPoint>("point");
    QTest::newRow("between the lists and Picture3") << QPoint(330, 125);
    QTest::newRow("left edge") << QPoint(2, 100);
    QTest::newRow("under the banner") << QPoint(330, 20);
    // The last pixel of a 463 by 254 client area.
    QTest::newRow("bottom right corner") << QPoint(462, 253);
    QTest::newRow("right of the buttons") << QPoint(450, 200);
    QTest::newRow("bottom left") << QPoint(2, 253);
    // Picture2's box ends at row 129 and Picture1's starts at row 144, so row 137 lies in the gap.
    QTest::newRow("between the previews") << QPoint(50, 137);
  }

  void backgroundWhereNothingElseLies() {
    QFETCH(QPoint, point);
    QCOMPARE(QColor(client_.pixel(point)), QColor(224, 232, 247));
  }

  void bannerAlongTheTop_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("inBanner");
    // Image4545 (3) from the left edge to 152 pixels, Image4545 (0) from there on.
    QTest::newRow("(3) top left") << QPoint(0, 19) << QPoint(0, 19);
    QTest::newRow("(3) below the link") << QPoint(100, 18) << QPoint(100, 18);
    QTest::newRow("(0) first column") << QPoint(152, 0) << QPoint(0, 0);
    // The second copy starts at column 152, so its banner column is the window column less 152:
    // 330 - 152 = 178.
    QTest::newRow("(0) middle") << QPoint(330, 10) << QPoint(178, 10);
    QTest::newRow("(0) right edge") << QPoint(462, 19) << QPoint(310, 19);
    QTest::newRow("(0) logo side") << QPoint(440, 9) << QPoint(288, 9);
  }

  void bannerAlongTheTop() {
    QFETCH(QPoint, point);
    QFETCH(QPoint, inBanner);
    const QImage banner(PicturePath("banner_strip.bmp"));
    QVERIFY(!banner.isNull());
    QCOMPARE(QColor(client_.pixel(point)), QColor(banner.pixel(inBanner)));
  }

  void startPicturesCroppedInTheirBorders_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("tolerance");
    // Decoded JPEG colours may vary slightly, hence the tolerance of 2; the bitmap is lossless and
    // must match exactly.
    QTest::newRow("Picture2 whole") << PicturePath("picture2_start.jpg") << QRect(8, 32, 98, 98) << 2;
    QTest::newRow("Picture1 top left") << PicturePath("picture1_start.jpg") << QRect(8, 144, 98, 98) << 2;
    QTest::newRow("Picture3 top left") << PicturePath("picture3_start.bmp") << QRect(336, 64, 97, 98) << 0;
  }

  void startPicturesCroppedInTheirBorders() {
    QFETCH(QString, picture);
    QFETCH(QRect, box);
    QFETCH(int, tolerance);
    const QImage whole = QImage(picture).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!whole.isNull());
    // Drops the one-pixel border: Picture3's box (336, 64, 97, 98) leaves (337, 65, 95, 96).
    const QRect client = box.adjusted(1, 1, -1, -1);
    // Cut from the top left, not scaled, so a stretched or centred picture fails.
    const QImage expected = whole.copy(QRect(QPoint(0, 0), client.size()));
    const QImage shown = client_.copy(client).convertToFormat(QImage::Format_RGB32);
    const QString difference = Difference(shown, expected, tolerance);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The one-pixel border in the window text colour (black) all round.
    const QRgb border = client_.pixel(box.topLeft());
    QCOMPARE(QColor(border), QColor(Qt::black));
    // QRect's right and bottom are the last pixels inside, so these points lie on the border
    // itself: for Picture2 the top right is (105, 32).
    for (const QPoint corner : {box.topRight(), box.bottomLeft(), box.bottomRight(), QPoint(box.center().x(), box.top())}) {
      QCOMPARE(QColor(client_.pixel(corner)), QColor(border));
    }
    // Just outside the box lies something else than its border.
    QVERIFY(client_.pixel(box.topLeft() - QPoint(1, 0)) != border || client_.pixel(box.topLeft() - QPoint(0, 1)) != border);
  }

 private:
  XSession session_;
  QTemporaryDir workFolder_;
  QImage client_;
};

// The test process itself needs no display, as it only reads images and runs other programs.
QTEST_GUILESS_MAIN(TestProgramScreen)
#include "test_program_screen.moc"
