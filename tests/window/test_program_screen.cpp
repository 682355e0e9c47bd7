// The real program on a real X server (Xvfb, with no window manager): its
// window placed as laid out, and what the screen shows at chosen points.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdlib>

namespace {

constexpr QPoint kClientOrigin(261, 235);
constexpr QSize kClientSize(463, 254);

QString PicturePath(const char* name) {
  return QDir::cleanPath(QStringLiteral(BRINSELOT_FIXTURES "/../../window/pictures/") + QString::fromLatin1(name));
}

// Colours within `tolerance` per channel.
bool Near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The first place where `shown` differs from `expected`, or an empty text.
QString Difference(const QImage& shown, const QImage& expected, int tolerance) {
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

class TestProgramScreen : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) QSKIP("Xvfb no está instalado");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty(), "falta import (imagemagick)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty(), "falta xwininfo (x11-utils)");
    // Xvfb picks a free display and writes its number on standard output.
    server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
    QVERIFY(server_.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (!server_.canReadLine() && waited.elapsed() < 10000) server_.waitForReadyRead(100);
    const QByteArray number = server_.readLine().trimmed();
    QVERIFY2(!number.isEmpty(), "Xvfb no dio su número de pantalla");
    display_ = QStringLiteral(":") + QString::fromLatin1(number);

    QVERIFY(workFolder_.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("BRINSELOT_EXIT_AFTER_FIRST_PAINT"));
    program_.setProcessEnvironment(environment);
    // A folder with two pictures, as a user's would be.
    const QString pictures = workFolder_.path() + QStringLiteral("/Imagenes");
    QVERIFY(QDir().mkpath(pictures));
    QVERIFY(QFile::copy(PicturePath("picture2_start.jpg"), pictures + QStringLiteral("/atardecer.jpg")));
    QVERIFY(QFile::copy(PicturePath("picture1_start.jpg"), pictures + QStringLiteral("/ondas.jpg")));
    program_.setWorkingDirectory(pictures);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(QStringLiteral(BRINSELOT_BINARY_DIR "/app/brinselot"), {});
    QVERIFY2(program_.waitForStarted(), qPrintable(program_.errorString()));

    // Wait until the window has been painted: the background tile shows.
    waited.restart();
    while (waited.elapsed() < 20000) {
      screen_ = grabScreen();
      if (!screen_.isNull() && screen_.pixel(kClientOrigin + QPoint(330, 125)) == qRgb(224, 232, 247)) break;
      QThread::msleep(100);
    }
    QVERIFY2(!screen_.isNull(), "no se pudo capturar la pantalla");
    client_ = screen_.copy(QRect(kClientOrigin, kClientSize));
    client_.save(QStringLiteral(BRINSELOT_BINARY_DIR "/screenshot.png"));
  }

  void cleanupTestCase() {
    if (program_.state() != QProcess::NotRunning) {
      program_.terminate();
      if (!program_.waitForFinished(5000)) program_.kill();
    }
    if (server_.state() != QProcess::NotRunning) {
      server_.terminate();
      if (!server_.waitForFinished(5000)) server_.kill();
    }
  }

  void windowIsPlacedAsLaidOut() {
    QProcess info;
    info.setProcessEnvironment(program_.processEnvironment());
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-name"), QStringLiteral("Brinselot")});
    QVERIFY(info.waitForFinished(10000));
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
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
    QTest::newRow("bottom right corner") << QPoint(462, 253);
    QTest::newRow("right of the buttons") << QPoint(450, 200);
    QTest::newRow("bottom left") << QPoint(2, 253);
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
    const QRect client = box.adjusted(1, 1, -1, -1);
    const QImage expected = whole.copy(QRect(QPoint(0, 0), client.size()));
    const QImage shown = client_.copy(client).convertToFormat(QImage::Format_RGB32);
    const QString difference = Difference(shown, expected, tolerance);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The one-pixel border in the window text colour (black) all round.
    const QRgb border = client_.pixel(box.topLeft());
    QCOMPARE(QColor(border), QColor(Qt::black));
    for (const QPoint corner : {box.topRight(), box.bottomLeft(), box.bottomRight(), QPoint(box.center().x(), box.top())}) {
      QCOMPARE(QColor(client_.pixel(corner)), QColor(border));
    }
    // Just outside the box lies something else than its border.
    QVERIFY(client_.pixel(box.topLeft() - QPoint(1, 0)) != border || client_.pixel(box.topLeft() - QPoint(0, 1)) != border);
  }

 private:
  QImage grabScreen() {
    QProcess grab;
    grab.setProcessEnvironment(program_.processEnvironment());
    grab.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!grab.waitForFinished(10000) || grab.exitCode() != 0) return {};
    return QImage::fromData(grab.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
  }

  QProcess server_;
  QProcess program_;
  QTemporaryDir workFolder_;
  QString display_;
  QImage screen_;
  QImage client_;
};

QTEST_GUILESS_MAIN(TestProgramScreen)
#include "test_program_screen.moc"
