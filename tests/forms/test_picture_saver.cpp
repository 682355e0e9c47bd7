// SavePicture: the bitmap file byte by byte, and saves that fail without
// changing anything on disk.

#include "forms/error.h"
#include "forms/picture_saver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <unistd.h>

namespace {

// A file that cannot be opened reads as empty, so a missing one shows up in the caller's
// comparison.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads without a bounds check: the caller must know that four bytes exist at that offset. The
// bitmap test compares the file's size first, and a mismatch ends it there.
quint32 le32(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }
quint16 le16(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }

// Every pixel a colour of its own, so that a swapped channel, row or column shows.
QImage numbered(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    // 7 and 11 are odd, so red does not repeat within 256 columns nor green within 256 rows, and
    // sizes up to 256 x 256 have no two pixels alike.
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb((x * 7 + 1) % 256, (y * 11 + 2) % 256, (x + y) % 256));
  }
  return image;
}

// Hidden entries are included so that a leftover temporary file would be noticed. The list comes
// sorted by name, which lets two of them be compared directly.
QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

}  // namespace

// Saves small generated pictures with forms::SavePicture and reads the files back as raw bytes, so
// no image decoder stands between the writer and the check. Failing saves are judged by the
// error's text and by the folder looking the same before and after.
class TestPictureSaver : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

 private slots:
  void writesBitmapByteForByte_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fileBytes");
    // A row of 95 pixels takes 285 bytes, padded to 288; 96 rows make 27648, and the 54 header
    // bytes bring it to 27702.
    QTest::newRow("95 x 96, the result box") << QSize(95, 96) << 27702;
    QTest::newRow("1 x 1, one pad byte") << QSize(1, 1) << 58;
    QTest::newRow("2 x 3, two pad bytes") << QSize(2, 3) << 54 + 3 * 8;
    QTest::newRow("3 x 2, three pad bytes") << QSize(3, 2) << 54 + 2 * 12;
    QTest::newRow("4 x 2, no padding") << QSize(4, 2) << 54 + 2 * 12;
  }
  void writesBitmapByteForByte() {
    QFETCH(QSize, size);
    QFETCH(int, fileBytes);
    const QImage image = numbered(size);
    const QString path = dir_.filePath(QStringLiteral("out.bmp"));
    forms::SavePicture(forms::Picture(image), path);
    const QByteArray bmp = readAll(path);
    QCOMPARE(bmp.size(), fileBytes);
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(le32(bmp, 2), quint32(fileBytes));
    QCOMPARE(le32(bmp, 6), 0u);   // reserved
    QCOMPARE(le32(bmp, 10), 54u);  // pixels' offset
    QCOMPARE(le32(bmp, 14), 40u);  // BITMAPINFOHEADER
    QCOMPARE(qint32(le32(bmp, 18)), size.width());
    QCOMPARE(qint32(le32(bmp, 22)), size.height());  // positive: bottom-up
    QCOMPARE(le16(bmp, 26), quint16(1));
    QCOMPARE(le16(bmp, 28), quint16(24));
    QCOMPARE(le32(bmp, 30), 0u);  // uncompressed
    QCOMPARE(le32(bmp, 34), quint32(fileBytes - 54));
    // Pixels per metre: 96 dots per inch is 96 / 0.0254, about 3780.
    QCOMPARE(le32(bmp, 38), 3780u);
    QCOMPARE(le32(bmp, 42), 3780u);
    QCOMPARE(le32(bmp, 46), 0u);
    QCOMPARE(le32(bmp, 50), 0u);
    // Rows are padded to a multiple of four bytes: width 1 gives (3 + 3) / 4 * 4 = 4, width 3
    // gives (9 + 3) / 4 * 4 = 12.
    const int stride = (size.width() * 3 + 3) / 4 * 4;
    for (int row = 0; row < size.height(); ++row) {
      // The file starts with the bottom row, so its row 0 is the picture's last.
      const int y = size.height() - 1 - row;
      const char* line = bmp.constData() + 54 + row * stride;
      for (int x = 0; x < size.width(); ++x) {
        const QRgb want = image.pixel(x, y);
        QCOMPARE(quint8(line[3 * x]), quint8(qBlue(want)));
        QCOMPARE(quint8(line[3 * x + 1]), quint8(qGreen(want)));
        QCOMPARE(quint8(line[3 * x + 2]), quint8(qRed(want)));
      }
      for (int pad = size.width() * 3; pad < stride; ++pad) QCOMPARE(line[pad], '\0');
    }
    // Nothing but the saved file may remain. This holds because the rows share one name and the
    // tests that add other files to dir_ are declared, and so run, after this one.
    QCOMPARE(entries(dir_.path()), QStringList{QStringLiteral("out.bmp")});
  }

  // A bitmap file is opaque: transparency is laid over white.
  void transparencyOverWhite() {
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 0));
    image.setPixel(1, 0, qRgba(0, 0, 0, 128));
    image.setPixel(2, 0, qRgba(10, 20, 30, 255));
    const QString path = dir_.filePath(QStringLiteral("clear.bmp"));
    forms::SavePicture(forms::Picture(image), path);
    // The clear pixel turns white and its hidden 10, 20, 30 must not show through. Black at alpha
    // 128 leaves 255 - 128 = 127 (0x7F) of the white. The opaque pixel is stored blue first: 30,
    // 20, 10 is 1E 14 0A.
    QCOMPARE(readAll(path).mid(54, 9), QByteArray("\xFF\xFF\xFF\x7F\x7F\x7F\x1E\x14\x0A", 9));
  }

  void replacesAnExistingFile() {
    const QString path = dir_.filePath(QStringLiteral("again.bmp"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Much longer than the new file's 70 bytes, so any old tail left behind would show in the
    // size.
    old.write(QByteArray(100000, 'x'));
    old.close();
    forms::SavePicture(forms::Picture(numbered(QSize(2, 2))), path);
    QCOMPARE(readAll(path).size(), 54 + 2 * 8);
  }

  // A Windows-style path goes through the one path translation.
  void takesWindowsStylePaths() {
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("sub")));
    forms::SavePicture(forms::Picture(numbered(QSize(2, 2))), dir_.path() + QStringLiteral("\\sub\\win.bmp"));
    QVERIFY(QFile::exists(dir_.filePath(QStringLiteral("sub/win.bmp"))));
  }

  void failingSavesChangeNothing_data() {
    QTest::addColumn<QString>("name");  // inside the test's folder
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "missing/out.bmp" << true << "no existe";
    // 304 characters, beyond the 255 bytes that common file systems allow for one name.
    QTest::newRow("name too long") << QString(300, QLatin1Char('n')) + ".bmp" << true << "demasiado largo";
    QTest::newRow("a folder of that name") << "folder.bmp" << true << "ya hay una carpeta";
    QTest::newRow("no name") << "sub\\" << true << "falta el nombre";
    // kept.bmp already exists, so a save without a picture must also leave its old content alone.
    QTest::newRow("no picture") << "kept.bmp" << false << "no hay ninguna imagen";
    QTest::newRow("folder not writable") << "locked/kept.bmp" << true << "no hay permiso";
  }
  void failingSavesChangeNothing() {
    QFETCH(QString, name);
    QFETCH(bool, picture);
    QFETCH(QString, reason);
    // A folder of its own for each row, so that the locked permissions and the files made here do
    // not reach other rows.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder.bmp")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("locked")));
    for (const QString& kept : {QStringLiteral("kept.bmp"), QStringLiteral("locked/kept.bmp")}) {
      QFile file(dir.filePath(kept));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("old");
    }
    const QString locked = dir.filePath(QStringLiteral("locked"));
    // Without write permission on the folder no entry can be created or renamed in it, while read
    // and execute still let the test list it and read the file inside.
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    // A user such as root may write regardless of the mode, and the save would then succeed. The
    // row is skipped in that case, after the permissions are put back.
    if (name.startsWith(QLatin1String("locked")) && ::access(QFile::encodeName(locked).constData(), W_OK) == 0) {
      QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      QSKIP("permissions are not enforced for this user");
    }
    const QStringList before = entries(dir.path()) + entries(locked);
    const QString path = dir.path() + QLatin1Char('/') + name;
    try {
      forms::SavePicture(picture ? forms::Picture(numbered(QSize(4, 4))) : forms::Picture(), path);
      QFAIL("the save succeeded");
    } catch (const forms::Error& error) {
      QVERIFY2(error.message().startsWith(QStringLiteral("No se puede guardar la imagen en \"%1\": ").arg(path)),
               qPrintable(error.message()));
      QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }
    QCOMPARE(entries(dir.path()) + entries(locked), before);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("kept.bmp"))), QByteArray("old"));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("locked/kept.bmp"))), QByteArray("old"));
    // The temporary folder can delete what lies in locked once it is writable again.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
};

QTEST_GUILESS_MAIN(TestPictureSaver)
#include "test_picture_saver.moc"
