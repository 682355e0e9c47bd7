// The file list: which files it lists and in what order, the paths it takes,
// failing sets, and Click and FileName as the user picks.

#include "forms/error.h"
#include "forms/file_list_box.h"
#include "forms/paths.h"
#include "unlistable_folder.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kPictures = QStringLiteral("*.jpg;*.gif;*.png;*.jpeg;*.ico;*.cur;*.tif;*.pcd;*.pcx;*.tga");

QStringList shown(const QListWidget& list) {
  QStringList names;
  for (int row = 0; row < list.count(); ++row) names << list.item(row)->text();
  return names;
}

void touch(const QString& path) {
  QFile file(path);
  QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

}  // namespace

class TestFileListBox : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void lists_data();
  void lists();
  void takesPaths_data();
  void takesPaths();
  void failingSetChangesNothing_data();
  void failingSetChangesNothing();
  void patternOnAGoneFolderChangesNothing();
  void clickAndFileName();

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};

void TestFileListBox::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  for (const char* name : {"b.jpg", "A.JPG", "a.jpg", "c.Gif", "d.jpeg", "e.txt", ".hidden.jpg", "noext", "zeta.png",
                           "ñu.png", "nube.png", "Ábaco.tga", "foto.jpg.bak"})
    touch(dir_->filePath(QString::fromUtf8(name)));
  QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("folder.jpg/inner")));
  touch(dir_->filePath(QStringLiteral("folder.jpg/inner.jpg")));
}

void TestFileListBox::cleanup() {
  forms::SetSystemDriveRoot({});
  if (dir_) unlock(dir_->path());
  dir_.reset();
}

void TestFileListBox::lists_data() {
  QTest::addColumn<QString>("pattern");
  QTest::addColumn<QStringList>("expected");

  // Files only (not the folder "folder.jpg"), hidden files left out, sorted
  // alphabetically without regard to case, "ñ" after "n".
  QTest::newRow("one wildcard, any case") << "*.jpg" << QStringList{"A.JPG", "a.jpg", "b.jpg"};
  QTest::newRow("several wildcards") << "*.jpg;*.gif" << QStringList{"A.JPG", "a.jpg", "b.jpg", "c.Gif"};
  QTest::newRow("the program's pattern")
      << kPictures << QStringList{"A.JPG", "a.jpg", "Ábaco.tga", "b.jpg", "c.Gif", "d.jpeg", "nube.png", "ñu.png", "zeta.png"};
  QTest::newRow("every file") << "*.*"
                              << QStringList{"A.JPG", "a.jpg", "Ábaco.tga", "b.jpg", "c.Gif", "d.jpeg", "e.txt",
                                             "foto.jpg.bak", "noext", "nube.png", "ñu.png", "zeta.png"};
  QTest::newRow("no match") << "*.bmp" << QStringList{};
}

void TestFileListBox::lists() {
  QFETCH(QString, pattern);
  QFETCH(QStringList, expected);
  forms::FileListBox list;
  list.SetPattern(pattern);
  list.SetPath(dir_->path());
  QCOMPARE(shown(list), expected);
  QCOMPARE(list.Pattern(), pattern);

  // A new pattern lists the same folder anew.
  list.SetPattern(QStringLiteral("*.txt"));
  QCOMPARE(shown(list), QStringList{QStringLiteral("e.txt")});
}

void TestFileListBox::takesPaths_data() {
  QTest::addColumn<QString>("given");    // "@" stands for the temporary folder
  QTest::addColumn<QString>("expected");

  QTest::newRow("as it is") << "@/folder.jpg" << "@/folder.jpg";
  QTest::newRow("backslashes, trailing separator") << "@\\folder.jpg\\" << "@/folder.jpg";
  QTest::newRow("dot segments") << "@/folder.jpg/inner/.." << "@/folder.jpg";
  QTest::newRow("system drive") << "c:\\FOLDER.JPG\\..\\folder.jpg" << "@/folder.jpg";
}

void TestFileListBox::takesPaths() {
  QFETCH(QString, given);
  QFETCH(QString, expected);
  forms::SetSystemDriveRoot(dir_->path());
  forms::FileListBox list;
  list.SetPath(given.replace(QLatin1Char('@'), dir_->path()));
  QCOMPARE(list.Path(), expected.replace(QLatin1Char('@'), dir_->path()));
  QCOMPARE(shown(list), QStringList{QStringLiteral("inner.jpg")});
}

void TestFileListBox::failingSetChangesNothing_data() {
  QTest::addColumn<QString>("folder");  // under the temporary folder; "locked" cannot be listed
  QTest::addColumn<QString>("reason");

  QTest::newRow("missing") << "missing" << "no existe";
  QTest::newRow("a file") << "e.txt" << "no es una carpeta";
  QTest::newRow("cannot be listed") << "locked" << "acceso denegado";
}

void TestFileListBox::failingSetChangesNothing() {
  QFETCH(QString, folder);
  QFETCH(QString, reason);
  QString target = dir_->filePath(folder);
  if (folder == QLatin1String("locked")) {
    target = unlistableFolder(dir_->path());
    if (target.isEmpty()) QSKIP("no folder here that this process cannot list");
  }
  forms::FileListBox list;
  list.SetPath(dir_->path());
  const QStringList before = shown(list);
  try {
    list.SetPath(target);
    QFAIL("the set did not fail");
  } catch (const forms::Error& error) {
    QCOMPARE(error.message(), QStringLiteral("No se puede abrir la carpeta \"%1\": %2.").arg(target, reason));
  }
  QCOMPARE(list.Path(), dir_->path());
  QCOMPARE(shown(list), before);
}

void TestFileListBox::patternOnAGoneFolderChangesNothing() {
  forms::FileListBox list;
  list.SetPath(dir_->filePath(QStringLiteral("folder.jpg/inner")));
  QVERIFY(QDir(dir_->filePath(QStringLiteral("folder.jpg/inner"))).removeRecursively());
  QVERIFY_THROWS_EXCEPTION(forms::Error, list.SetPattern(QStringLiteral("*.jpg")));
  QCOMPARE(list.Pattern(), QStringLiteral("*.*"));
}

void TestFileListBox::clickAndFileName() {
  forms::FileListBox list;
  list.resize(200, 300);
  list.SetPattern(QStringLiteral("*.jpg"));
  list.SetPath(dir_->path());
  list.show();
  QVERIFY(QTest::qWaitForWindowExposed(&list));
  QSignalSpy clicks(&list, &forms::FileListBox::Click);
  QCOMPARE(list.FileName(), QString());

  // A mouse click picks a file, and picking the same file again clicks again.
  // FileName is already the picked one when Click is raised.
  QStringList seen;
  connect(&list, &forms::FileListBox::Click, &list, [&] { seen << list.FileName(); });
  const QPoint second = list.visualItemRect(list.item(1)).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
  QCOMPARE(seen, (QStringList{"a.jpg", "a.jpg"}));

  // The keyboard moves the selection: one Click per move, none where the
  // selection cannot move (the list holds A.JPG, a.jpg, b.jpg).
  QTest::keyClick(&list, Qt::Key_Down);
  QTest::keyClick(&list, Qt::Key_Down);
  QTest::keyClick(&list, Qt::Key_Up);
  QTest::keyClick(&list, Qt::Key_Home);
  QTest::keyClick(&list, Qt::Key_Up);
  QTest::keyClick(&list, Qt::Key_End);
  QCOMPARE(seen, (QStringList{"a.jpg", "a.jpg", "b.jpg", "a.jpg", "A.JPG", "b.jpg"}));
  QCOMPARE(list.FileName(), QStringLiteral("b.jpg"));

  // Code relisting clicks nothing and leaves nothing selected.
  clicks.clear();
  list.SetPath(dir_->path());
  list.SetPattern(QStringLiteral("*.png"));
  QCOMPARE(clicks.count(), 0);
  QCOMPARE(list.FileName(), QString());

  // Focus marks the first file without picking it; Down then picks it.
  list.setCurrentRow(0, QItemSelectionModel::NoUpdate);
  QTest::keyClick(&list, Qt::Key_Down);
  QCOMPARE(clicks.count(), 1);
  QCOMPARE(list.FileName(), QStringLiteral("nube.png"));
  QTest::keyClick(&list, Qt::Key_Down);
  QCOMPARE(clicks.count(), 2);
  QCOMPARE(list.FileName(), QStringLiteral("ñu.png"));

  // A click below the last file picks nothing.
  list.SetPath(dir_->path());
  clicks.clear();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, 290));
  QCOMPARE(clicks.count(), 0);
  QCOMPARE(list.FileName(), QString());
}

QTEST_MAIN(TestFileListBox)
#include "test_file_list_box.moc"
