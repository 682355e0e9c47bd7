// A user's road through the real program on a real X server, driven by the
// mouse and the keyboard: pick a picture in each browser, blend them, save the
// blend under a typed name, dismiss the confirmation; and the hover hint.

#include "x_session.h"

#include "forms/picture_loader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QRgb kTile = 0xFFE0E8F7;  // (224, 232, 247)

bool allOf(const QImage& image, QRect area, QRgb color) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) != color) return false;
  return true;
}

// The client areas of the boxes, in the window.
const QRect kPicture2(9, 33, 96, 96);
const QRect kPicture1(9, 145, 96, 96);
const QRect kPicture3(337, 65, 95, 96);
// What shows of Label5: its top six rows, above the window's lower edge.
const QRect kHint(16, 248, 81, 6);

}  // namespace

class TestRealUse : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (const QString missing = XSession::missingTool(); !missing.isEmpty()) QSKIP(qPrintable(missing + " is not installed"));
    QVERIFY(folder_.isValid());
    for (auto [name, color] : {std::pair{"azul.png", qRgb(0, 0, 255)}, {"rojo.png", qRgb(255, 0, 0)}}) {
      QImage image(120, 120, QImage::Format_RGB32);
      image.fill(color);
      QVERIFY(image.save(folder_.filePath(QString::fromLatin1(name))));
    }
    QVERIFY2(session_.startServer(), "Xvfb did not start");
    QVERIFY2(session_.startProgram(folder_.path()), "the window did not show");
  }

  // The first list's first file by the mouse, the second list's next file by
  // the keyboard: each preview shows its pick and the title names the last.
  void pickInBothBrowsers() {
    session_.clickAt(QPoint(150, 104));  // "azul.png" in File
    QVERIFY(XSession::waitFor([&] { return allOf(session_.client(), kPicture2, qRgb(0, 0, 255)); }));
    QVERIFY(XSession::waitFor([&] { return session_.windowNames().contains(QStringLiteral("Brinselot  -  azul.png")); }));
    session_.clickAt(QPoint(150, 224));  // "azul.png" in File1
    session_.key(QStringLiteral("Down"));  // "rojo.png"
    QVERIFY(XSession::waitFor([&] { return allOf(session_.client(), kPicture1, qRgb(255, 0, 0)); }));
    QVERIFY(XSession::waitFor([&] { return session_.windowNames().contains(QStringLiteral("Brinselot  -  rojo.png")); }));
    QVERIFY(allOf(session_.client(), kPicture2, qRgb(0, 0, 255)));
  }

  void mixTypeAndSave() {
    session_.clickAt(QPoint(386, 190));  // "Mix"
    // Red and blue average to (128, 0, 128): 127.5 goes to the even 128.
    QVERIFY(XSession::waitFor([&] { return allOf(session_.client(), kPicture3, qRgb(128, 0, 128)); }));

    session_.clickAt(QPoint(386, 233));  // the name box
    session_.key(QStringLiteral("ctrl+a"));
    session_.type(QStringLiteral("mezcla"));
    session_.clickAt(QPoint(386, 214));  // "Guardar"
    const QString saved = folder_.filePath(QStringLiteral("mezcla.bmp"));
    QVERIFY(XSession::waitFor([&] { return QFileInfo(saved).size() == 27702; }));
    const QImage file = forms::LoadPicture(saved).Pixels().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(file.size(), QSize(95, 96));
    QVERIFY(allOf(file, file.rect(), qRgb(128, 0, 128)));

    // The confirmation is a window of its own, titled with the program's name; Enter dismisses it.
    QVERIFY(XSession::waitFor([&] { return session_.windowNames().contains(QStringLiteral("Brinselot")); }));
    session_.key(QStringLiteral("Return"));
    QVERIFY(XSession::waitFor([&] { return !session_.windowNames().contains(QStringLiteral("Brinselot")); }));
    QVERIFY(allOf(session_.client(), kPicture3, qRgb(128, 0, 128)));
    QVERIFY(session_.programRunning());
  }

  // The hint shows in the top rows of its label, cut off by the window's edge.
  void hoverHint() {
    session_.moveTo(QPoint(450, 240));  // the background
    QVERIFY(XSession::waitFor([&] { return allOf(session_.client(), kHint, kTile); }));
    session_.moveTo(QPoint(60, 80));  // Picture2
    QVERIFY(XSession::waitFor([&] { return !allOf(session_.client(), kHint, kTile); }));
    const QImage shown = session_.client();
    QVERIFY(allOf(shown, QRect(kHint.left(), 247, kHint.width(), 1), kTile));  // nothing above the label
    session_.moveTo(QPoint(450, 240));
    QVERIFY(XSession::waitFor([&] { return allOf(session_.client(), kHint, kTile); }));
  }

 private:
  QTemporaryDir folder_;
  XSession session_;
};

QTEST_GUILESS_MAIN(TestRealUse)
#include "test_real_use.moc"
