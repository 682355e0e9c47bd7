// The two browsers: drive, folder and file lists kept in line, and a click on
// a file showing it in its preview and naming it in the title.

#include "window_fixture.h"

#include <QFile>
#include <QTest>

class TestBrowse : public QObject {
  Q_OBJECT

  // Selects `name` in `files` and raises the list's Click as the user's click does.
  static void clickFile(forms::FileListBox& files, const QString& name) {
    const auto found = files.findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    files.setCurrentItem(found.first());
    emit files.Click();
  }

 private slots:
  void folderChangeMovesOnlyItsFileList() {
    WorkingFolder work;
    QDir(work.path()).mkpath(QStringLiteral("one/two"));
    writePicture(work.path(QStringLiteral("one/two/a.png")), qRgb(1, 2, 3));
    MessageLog log;
    Form1 window;
    const QString drive = window.Drive->Drive(), drive1 = window.Drive1->Drive();

    window.Dir->SetPath(work.path(QStringLiteral("one/two")));
    QCOMPARE(window.File->Path(), window.Dir->Path());
    QCOMPARE(window.File->count(), 1);
    window.Dir1->SetPath(work.path(QStringLiteral("one")));
    QCOMPARE(window.File1->Path(), work.path(QStringLiteral("one")));

    // Neither browser touched the other's lists, nor any drive list.
    QCOMPARE(window.Dir->Path(), work.path(QStringLiteral("one/two")));
    QCOMPARE(window.Drive->Drive(), drive);
    QCOMPARE(window.Drive1->Drive(), drive1);
    QVERIFY(log.errors.isEmpty());
  }

  // A picked drive moves the folder list there, and the file list follows it.
  void driveChangeCascades_data() {
    QTest::addColumn<bool>("second");
    QTest::newRow("first browser") << false;
    QTest::newRow("second browser") << true;
  }
  void driveChangeCascades() {
    QFETCH(bool, second);
    WorkingFolder work;
    MessageLog log;
    Form1 window;
    forms::DriveListBox& drives = second ? *window.Drive1 : *window.Drive;
    forms::DirListBox& folders = second ? *window.Dir1 : *window.Dir;
    forms::FileListBox& files = second ? *window.File1 : *window.File;
    forms::DirListBox& otherFolders = second ? *window.Dir : *window.Dir1;
    const QString otherBefore = otherFolders.Path();

    drives.setCurrentIndex(drives.findData(QStringLiteral("/")));
    emit drives.Change();
    QCOMPARE(folders.Path(), QStringLiteral("/"));
    QCOMPARE(files.Path(), QStringLiteral("/"));
    QCOMPARE(otherFolders.Path(), otherBefore);
    QVERIFY(log.errors.isEmpty());
  }

  // A drive that cannot be opened: the lists keep their folder, the drive list
  // goes back to that folder's drive, and the user is told why.
  void driveNotReady() {
    WorkingFolder work;
    MessageLog log;
    Form1 window;
    window.Dir->SetPath(work.path());
    const QString drive = window.Drive->Drive();
    window.Drive->addItem(QStringLiteral("/sin-unidad"), QStringLiteral("/sin-unidad-brinselot"));
    window.Drive->setCurrentIndex(window.Drive->count() - 1);
    emit window.Drive->Change();
    QCOMPARE(window.Dir->Path(), work.path());
    QCOMPARE(window.File->Path(), work.path());
    QCOMPARE(window.Drive->Drive(), drive);
    QCOMPARE(log.errors.size(), 1);
    QVERIFY2(log.errors.first().contains(QLatin1String("sin-unidad-brinselot")), qPrintable(log.errors.first()));
  }

  // A click on a file: its preview shows it, the other preview keeps its
  // picture, and the title names the file, whether or not it could be read.
  void pick_data() {
    QTest::addColumn<bool>("second");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readable");
    QTest::newRow("first browser, readable") << false << "rojo.png" << true;
    QTest::newRow("second browser, readable") << true << "rojo.png" << true;
    QTest::newRow("first browser, not a picture") << false << "texto.png" << false;
    QTest::newRow("second browser, not a picture") << true << "texto.png" << false;
    QTest::newRow("name in capitals") << false << "FOTO.PNG" << true;
  }
  void pick() {
    QFETCH(bool, second);
    QFETCH(QString, name);
    QFETCH(bool, readable);
    WorkingFolder work;
    writePicture(work.path(QStringLiteral("rojo.png")), qRgb(255, 0, 0));
    writePicture(work.path(QStringLiteral("FOTO.PNG")), qRgb(255, 0, 0));
    QFile text(work.path(QStringLiteral("texto.png")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("no es una imagen\n");
    text.close();
    MessageLog log;
    Form1 window;
    window.Dir->SetPath(work.path());
    window.Dir1->SetPath(work.path());
    forms::PictureBox& preview = second ? *window.Picture1 : *window.Picture2;
    forms::PictureBox& other = second ? *window.Picture2 : *window.Picture1;
    const QImage previewBefore = preview.Canvas().Persistent(), otherBefore = other.Canvas().Persistent();

    clickFile(second ? *window.File1 : *window.File, name);
    QCOMPARE(window.Caption(), QStringLiteral("Brinselot  -  ") + name);
    QCOMPARE(other.Canvas().Persistent(), otherBefore);
    if (readable) {
      QCOMPARE(pixelOf(preview, 0, 0), qRgb(255, 0, 0));
      QCOMPARE(pixelOf(preview, 19, 19), qRgb(255, 0, 0));
      QVERIFY(pixelOf(preview, 20, 20) != qRgb(255, 0, 0));  // the picture is not stretched
    } else {
      QCOMPARE(preview.Canvas().Persistent(), previewBefore);
    }
    QVERIFY(log.boxes.isEmpty());
    QVERIFY(log.errors.isEmpty());
  }

  // A file deleted since the list was filled, and a file changed between two
  // clicks: every click reads the file anew.
  void everyClickReadsTheFile() {
    WorkingFolder work;
    const QString path = work.path(QStringLiteral("cambia.png"));
    writePicture(path, qRgb(0, 255, 0));
    MessageLog log;
    Form1 window;
    window.Dir->SetPath(work.path());
    clickFile(*window.File, QStringLiteral("cambia.png"));
    QCOMPARE(pixelOf(*window.Picture2, 5, 5), qRgb(0, 255, 0));
    writePicture(path, qRgb(0, 0, 255));
    clickFile(*window.File, QStringLiteral("cambia.png"));
    QCOMPARE(pixelOf(*window.Picture2, 5, 5), qRgb(0, 0, 255));
    QVERIFY(QFile::remove(path));
    window.setWindowTitle(QStringLiteral("Brinselot"));
    clickFile(*window.File, QStringLiteral("cambia.png"));
    QCOMPARE(pixelOf(*window.Picture2, 5, 5), qRgb(0, 0, 255));
    QCOMPARE(window.Caption(), QStringLiteral("Brinselot  -  cambia.png"));
    QVERIFY(log.boxes.isEmpty() && log.errors.isEmpty());
  }

  // With no file selected the loader gets the folder and a separator, which
  // is no picture; the title still changes.
  void emptyFileName() {
    WorkingFolder work;
    MessageLog log;
    Form1 window;
    window.Dir->SetPath(work.path());
    const QImage before = window.Picture2->Canvas().Persistent();
    window.File->setCurrentItem(nullptr);
    emit window.File->Click();
    QCOMPARE(window.Caption(), QStringLiteral("Brinselot  -  "));
    QCOMPARE(window.Picture2->Canvas().Persistent(), before);
    QVERIFY(log.boxes.isEmpty() && log.errors.isEmpty());
  }

  // At a drive's root the folder ends in a separator, so the path that the
  // loader gets holds two in a row; it still names the file.
  void fileAtTheRoot() {
    const QString name = QStringLiteral("brinselot-prueba-%1.png").arg(QCoreApplication::applicationPid());
    const QString path = QStringLiteral("/") + name;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(qRgb(9, 99, 199));
    if (!image.save(path)) QSKIP("the root folder cannot be written here");
    MessageLog log;
    Form1 window;
    window.Dir->SetPath(QStringLiteral("/"));
    clickFile(*window.File, name);
    QFile::remove(path);
    QCOMPARE(pixelOf(*window.Picture2, 0, 0), qRgb(9, 99, 199));
  }
};

QTEST_MAIN(TestBrowse)
#include "test_browse.moc"
