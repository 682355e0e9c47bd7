// The blend button's toggle and the save button, on the window's own boxes.

#include "window_fixture.h"

#include "forms/paths.h"
#include "forms/picture_loader.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

namespace {

// The rounded mean of two channels, a half going to the even neighbour.
int mean(int a, int b) {
  const int sum = a + b, half = sum / 2;
  return (sum % 2 == 0 || half % 2 == 0) ? half : half + 1;
}

// What a blend of the two previews gives over the result box's client area.
QImage expectedBlend(const Form1& window) {
  const QImage first = window.Picture1->Canvas().Persistent(), second = window.Picture2->Canvas().Persistent();
  QImage result = window.Picture3->Canvas().Persistent();
  for (int y = 0; y < result.height(); ++y)
    for (int x = 0; x < result.width(); ++x) {
      const QRgb a = first.pixel(x, y), b = second.pixel(x, y);
      result.setPixel(x, y, qRgb(mean(qRed(a), qRed(b)), mean(qGreen(a), qGreen(b)), mean(qBlue(a), qBlue(b))));
    }
  return result;
}

QImage shown(const forms::PictureBox& box) { return box.Canvas().Persistent(); }

void click(forms::CommandButton& button) { emit button.Click(); }

// Notes the caption and state of a button each time it is painted.
class PaintLog : public QObject {
 public:
  QStringList seen;
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* button = static_cast<forms::CommandButton*>(object);
      seen << button->Caption() + (button->isEnabled() ? QString() : QStringLiteral(" (desactivado)"));
    }
    return false;
  }
};

// A box that has lost the members the blend asks for by name.
class BrokenBox final : public forms::PictureBox {
 public:
  using forms::PictureBox::PictureBox;
  std::span<const forms::Member> Members() const override { return {}; }
};

}  // namespace

class TestMixAndSave : public QObject {
  Q_OBJECT

 private slots:
  void toggle() {
    MessageLog log;
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage start = shown(*window.Picture3);
    QCOMPARE(start.size(), QSize(95, 96));
    QCOMPARE(window.Command1->Caption(), QStringLiteral("Mix"));

    PaintLog paints;
    window.Command1->installEventFilter(&paints);
    click(*window.Command1);
    // "Espera", disabled, was on screen while the blend ran, before "Limpiar".
    QVERIFY2(paints.seen.indexOf(QStringLiteral("Espera (desactivado)")) >= 0, qPrintable(paints.seen.join('|')));
    QVERIFY(paints.seen.indexOf(QStringLiteral("Espera (desactivado)")) < paints.seen.indexOf(QStringLiteral("Limpiar")));
    QCOMPARE(window.Command1->Caption(), QStringLiteral("Limpiar"));
    QVERIFY(window.Command1->isEnabled());
    const QImage blended = shown(*window.Picture3);
    QCOMPARE(blended, expectedBlend(window));
    QVERIFY(blended != start);

    click(*window.Command1);
    QCOMPARE(window.Command1->Caption(), QStringLiteral("Mix"));
    QCOMPARE(shown(*window.Picture3), start);
    click(*window.Command1);
    QCOMPARE(window.Command1->Caption(), QStringLiteral("Limpiar"));
    QCOMPARE(shown(*window.Picture3), blended);
    QVERIFY(log.boxes.isEmpty() && log.errors.isEmpty());
  }

  // The caption is the toggle's only state, read at every click and compared exactly.
  void captionDecides_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("clears");
    QTest::newRow("Limpiar") << "Limpiar" << true;
    QTest::newRow("another case") << "limpiar" << false;
    QTest::newRow("a blank after it") << "Limpiar " << false;
    QTest::newRow("Espera") << "Espera" << false;
  }
  void captionDecides() {
    QFETCH(QString, caption);
    QFETCH(bool, clears);
    MessageLog log;
    Form1 window;
    const QImage start = shown(*window.Picture3);
    window.Command1->SetCaption(caption);
    click(*window.Command1);
    QCOMPARE(window.Command1->Caption(), clears ? QStringLiteral("Mix") : QStringLiteral("Limpiar"));
    QCOMPARE(shown(*window.Picture3) == start, clears);
  }

  // Picking a picture after a blend leaves the caption: the next click clears,
  // the one after blends the new pair.
  void pickBetweenBlendAndClear() {
    WorkingFolder work;
    writePicture(work.path(QStringLiteral("verde.png")), qRgb(0, 200, 0), QSize(120, 120));
    MessageLog log;
    Form1 window;
    window.Dir->SetPath(work.path());
    click(*window.Command1);
    window.File->setCurrentRow(0);
    emit window.File->Click();
    QCOMPARE(window.Command1->Caption(), QStringLiteral("Limpiar"));
    click(*window.Command1);
    QCOMPARE(window.Command1->Caption(), QStringLiteral("Mix"));
    click(*window.Command1);
    QCOMPARE(shown(*window.Picture3), expectedBlend(window));
    QCOMPARE(pixelOf(*window.Picture2, 50, 50), qRgb(0, 200, 0));
  }

  // A blend that fails leaves the button offering the blend again, and says why.
  void failingBlendGivesTheButtonBack() {
    MessageLog log;
    Form1 window;
    BrokenBox broken(&window, QSize(98, 98));
    window.Picture1 = &broken;
    click(*window.Command1);
    QCOMPARE(window.Command1->Caption(), QStringLiteral("Mix"));
    QVERIFY(window.Command1->isEnabled());
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.first().contains(QLatin1String("ScaleMode")), qPrintable(log.errors.first()));
  }

  // Saves under the typed name: the file, its pixels and the message.
  void save_data() {
    QTest::addColumn<QString>("text");  // %1 stands for the working folder
    QTest::addColumn<QString>("file");  // relative to the working folder
    QTest::newRow("untouched") << QString() << "Aqui el nombre.bmp";
    QTest::newRow("empty") << "" << ".bmp";
    QTest::newRow("already ends in .bmp") << "foto.bmp" << "foto.bmp.bmp";
    QTest::newRow("relative folder, backslash") << "sub\\mezcla" << "sub/mezcla.bmp";
    QTest::newRow("relative folder, slash") << "sub/mezcla" << "sub/mezcla.bmp";
    QTest::newRow("absolute folder") << "%1/sub/absoluta" << "sub/absoluta.bmp";
    QTest::newRow("blanks kept") << " dos  blancos " << " dos  blancos .bmp";
  }
  void save() {
    QFETCH(QString, text);
    QFETCH(QString, file);
    WorkingFolder work;
    QDir(work.path()).mkpath(QStringLiteral("sub"));
    MessageLog log;
    Form1 window;
    if (!text.isNull()) window.Text1->setText(text.contains(QLatin1String("%1")) ? text.arg(work.path()) : text);
    const QString typed = window.Text1->Text();
    click(*window.Command1);
    const QImage blend = shown(*window.Picture3);
    bool savedBeforeMessage = false;
    log.whileShown = [&] { savedBeforeMessage = QFile::exists(work.path(file)); };
    click(*window.Command2);

    QCOMPARE(log.boxes, QStringList{QStringLiteral("Archivo guardado como ") + typed + QStringLiteral(".bmp")});
    QVERIFY(savedBeforeMessage);
    QCOMPARE(QFileInfo(work.path(file)).size(), 27702);  // 95 x 96, 24 bits, rows padded to 4 bytes
    QCOMPARE(forms::LoadPicture(work.path(file)).Pixels().convertToFormat(QImage::Format_RGB32), blend);
    QCOMPARE(shown(*window.Picture3), blend);
    QVERIFY(log.errors.isEmpty());
  }

  // A save before any blend writes the start picture as the box shows it.
  void saveBeforeBlend() {
    WorkingFolder work;
    MessageLog log;
    Form1 window;
    const QImage start = shown(*window.Picture3);
    window.Text1->setText(QStringLiteral("inicio"));
    click(*window.Command2);
    QCOMPARE(forms::LoadPicture(work.path(QStringLiteral("inicio.bmp"))).Pixels().convertToFormat(QImage::Format_RGB32),
             start);
  }

  // A save makes the blend the box's picture: the clear shows the blend saved last.
  void clearAfterSave() {
    WorkingFolder work;
    writePicture(work.path(QStringLiteral("azul.png")), qRgb(0, 0, 250), QSize(96, 96));
    MessageLog log;
    Form1 window;
    window.Dir->SetPath(work.path());
    click(*window.Command1);
    const QImage firstBlend = shown(*window.Picture3);
    click(*window.Command2);
    click(*window.Command1);  // "Limpiar"
    QCOMPARE(window.Command1->Caption(), QStringLiteral("Mix"));
    QCOMPARE(shown(*window.Picture3), firstBlend);

    window.File->setCurrentRow(0);
    emit window.File->Click();
    click(*window.Command1);
    QVERIFY(shown(*window.Picture3) != firstBlend);
    click(*window.Command1);
    QCOMPARE(shown(*window.Picture3), firstBlend);
  }

  // A save that fails shows no confirmation, clears nothing, reports which
  // file and leaves what was on disk as it was.
  void failingSave_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("missing folder") << "no/existe/mezcla";
    QTest::newRow("name too long") << QString(300, QLatin1Char('n'));
    QTest::newRow("a folder of that name") << "carpeta";
    QTest::newRow("read-only folder") << "solo-lectura/mezcla";
  }
  void failingSave() {
    QFETCH(QString, text);
    WorkingFolder work;
    QDir(work.path()).mkpath(QStringLiteral("carpeta.bmp"));
    QDir(work.path()).mkpath(QStringLiteral("solo-lectura"));
    const QString kept = work.path(QStringLiteral("solo-lectura/mezcla.bmp"));
    writePicture(kept, qRgb(1, 1, 1));
    QFile(work.path(QStringLiteral("solo-lectura"))).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    if (text.startsWith(QLatin1String("solo-lectura")) && geteuid() == 0) {
      QFile(work.path(QStringLiteral("solo-lectura"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      QSKIP("permissions do not stop the superuser");
    }
    const QByteArray keptBytes = [&] {
      QFile f(kept);
      f.open(QIODevice::ReadOnly);
      return f.readAll();
    }();
    MessageLog log;
    Form1 window;
    window.Text1->setText(text);
    click(*window.Command1);
    const QImage blend = shown(*window.Picture3);
    click(*window.Command2);
    QFile(work.path(QStringLiteral("solo-lectura"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(log.boxes.isEmpty());
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.first().contains(text.left(40)), qPrintable(log.errors.first()));
    QCOMPARE(shown(*window.Picture3), blend);
    QVERIFY(QFileInfo(work.path(QStringLiteral("carpeta.bmp"))).isDir());
    QFile f(kept);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), keptBytes);
    QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), QStringList());  // no temporary left behind
  }
};

QTEST_MAIN(TestMixAndSave)
#include "test_mix_and_save.moc"
