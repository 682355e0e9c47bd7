// NativePath: Windows-style paths as the program and its user write them.

#include "forms/paths.h"

#include <QDir>
#include <QTest>

// Checks forms::NativePath through a table of written and expected paths, then with the system
// drive mapped to another folder. That mapping is shared by the whole process, and the table
// expects it to be "/", so the test that moves it also puts it back.
class TestPaths : public QObject {
  Q_OBJECT

 private slots:
  void translates_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("native");
    QTest::newRow("start folder") << "c:\\WINDOWS\\Escritorio" << "/WINDOWS/Escritorio";
    QTest::newRow("capital drive") << "C:\\WINDOWS\\Escritorio" << "/WINDOWS/Escritorio";
    QTest::newRow("drive root") << "c:\\" << "/";
    QTest::newRow("bare drive") << "c:" << "/";
    QTest::newRow("drive with slash") << "c:/tmp/x.jpg" << "/tmp/x.jpg";
    QTest::newRow("folder and name") << "c:\\fotos\\Mi foto.JPG" << "/fotos/Mi foto.JPG";
    // Separators are swapped one for one; a doubled one is not collapsed.
    QTest::newRow("two backslashes") << "c:\\fotos\\\\x.jpg" << "/fotos//x.jpg";
    QTest::newRow("bare name, working folder") << "Aqui el nombre.bmp" << "Aqui el nombre.bmp";
    QTest::newRow("relative folder") << "sub\\x.bmp" << "sub/x.bmp";
    QTest::newRow("parent folder") << "..\\x.bmp" << "../x.bmp";
    QTest::newRow("absolute here") << "/tmp/x.bmp" << "/tmp/x.bmp";
    QTest::newRow("backslash rooted") << "\\tmp\\x.bmp" << "/tmp/x.bmp";
    // Another drive keeps its letter, yet its backslashes still become slashes.
    QTest::newRow("other drive unchanged") << "d:\\x.bmp" << "d:/x.bmp";
    // The drive counts at the very start of the path; here "c:" comes second.
    QTest::newRow("colon later unchanged") << "ac:\\x" << "ac:/x";
    QTest::newRow("spaces kept") << " c:\\x " << " c:/x ";
    QTest::newRow("empty") << "" << "";
  }
  void translates() {
    QFETCH(QString, path);
    QFETCH(QString, native);
    QCOMPARE(forms::NativePath(path), native);
  }

  void driveRootCanMove() {
    forms::SetSystemDriveRoot(QStringLiteral("/srv/c"));
    QCOMPARE(forms::NativePath(QStringLiteral("C:\\WINDOWS")), QStringLiteral("/srv/c/WINDOWS"));
    // The root was given without a final slash, and the bare drive still yields one.
    QCOMPARE(forms::NativePath(QStringLiteral("c:")), QStringLiteral("/srv/c/"));
    forms::SetSystemDriveRoot(QString());
    QCOMPARE(forms::SystemDriveRoot(), QStringLiteral("/"));
  }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "test_paths.moc"
