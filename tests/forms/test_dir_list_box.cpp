// The folder list: its look, the paths it takes, Change on every change of
// Path and only then, failing sets, and opening a folder with the mouse or
// the keyboard.

#include "forms/dir_list_box.h"
#include "forms/error.h"
#include "forms/paths.h"
#include "unlistable_folder.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each entry as "indent:name".
QStringList entries(const QListWidget& list) {
  QStringList shown;
  for (int row = 0; row < list.count(); ++row) {
    const QListWidgetItem* item = list.item(row);
    shown << QStringLiteral("%1:%2").arg(item->data(forms::DirListBox::IndentRole).toInt()).arg(item->text());
  }
  return shown;
}

// The entries that lead from the root to `folder`, as entries() shows them.
QStringList pathEntries(const QString& folder) {
  // The root has indent 0 and the empty part before the leading slash is skipped, so "/tmp/x"
  // gives "0:/", "1:tmp", "2:x".
  QStringList shown{QStringLiteral("0:/")};
  int indent = 0;
  for (const QString& name : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
    shown << QStringLiteral("%1:%2").arg(++indent).arg(name);
  return shown;
}

// Takes the last match because subfolders are listed after the ancestors: a folder on the way down
// that happens to have the same name does not win. Gives null when nothing matches, so callers
// must be sure of the name or check.
QListWidgetItem* entryNamed(const QListWidget& list, const QString& name) {
  const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.last();
}

}  // namespace

// Runs the list against a real folder tree that init() builds anew for each test and each data
// row. Tests that set a path also compare rows, current entry and Change signals, since these have
// to move together on success and stay put on failure.
class TestDirListBox : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void look();
  void lookAtTheRoot();
  void changeBeforeTheSetReturns_data();
  void changeBeforeTheSetReturns();
  void failingSetChangesNothing_data();
  void failingSetChangesNothing();
  void opens_data();
  void opens();
  void openingAGoneFolderIsReported();

 private:
  // Rebuilt by init() and emptied by cleanup(); destroying it deletes the folder from disk.
  std::unique_ptr<QTemporaryDir> dir_;
};

void TestDirListBox::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  QDir root(dir_->path());
  // mkpath() makes "beta" on the way to "beta/inner". The hidden folder, like the file below, is
  // there to be left out of the list.
  for (const char* folder : {"beta/inner", "Alpha", "gamma", ".hidden", "ñu", "nube"}) QVERIFY(root.mkpath(QString::fromUtf8(folder)));
  QFile file(root.filePath(QStringLiteral("file.txt")));
  QVERIFY(file.open(QIODevice::WriteOnly));
}

// Runs after each test or row, even a failed one. The drive root and the error reporter outlive a
// test, and a reporter set by a test refers to that test's local variables, so it must not stay
// installed.
void TestDirListBox::cleanup() {
  forms::SetSystemDriveRoot({});
  forms::SetErrorReporter({});
  // Unlocking comes before the reset because deleting the tree needs folders that can be listed.
  if (dir_) unlock(dir_->path());
  dir_.reset();
}

void TestDirListBox::look() {
  forms::DirListBox list;
  list.SetPath(dir_->path());
  // Serves as both row and indent of the current folder. For "/tmp/x" there are three entries, so
  // depth is 2, and the subfolders start at row 3 with indent 3.
  const int depth = static_cast<int>(pathEntries(dir_->path()).size()) - 1;

  // The folders from the root down, then the subfolders one step further in,
  // sorted, without hidden folders or files.
  QStringList expected = pathEntries(dir_->path());
  // A sort that ignored the tilde would read "ñu" as "nu" and put it before "nube"; the expected
  // order treats ñ as a letter after n.
  for (const char* name : {"Alpha", "beta", "gamma", "nube", "ñu"})
    expected << QStringLiteral("%1:%2").arg(depth + 1).arg(QString::fromUtf8(name));
  QCOMPARE(entries(list), expected);
  // The current folder is the one selected; every entry knows its folder.
  QCOMPARE(list.currentRow(), depth);
  QVERIFY(list.currentItem()->isSelected());
  QCOMPARE(list.item(depth)->data(forms::DirListBox::FolderRole).toString(), dir_->path());
  // Row depth + 1 is "Alpha", so depth + 2 is "beta".
  QCOMPARE(list.item(depth + 2)->data(forms::DirListBox::FolderRole).toString(), dir_->filePath(QStringLiteral("beta")));
  QCOMPARE(list.item(0)->data(forms::DirListBox::FolderRole).toString(), QStringLiteral("/"));
  // Ancestors show an open folder, subfolders a closed one.
  QVERIFY(list.item(depth)->icon().cacheKey() != list.item(depth + 1)->icon().cacheKey());
  // Copies of one icon share a cache key, so equal keys mean that the root and the current folder
  // show the same icon.
  QCOMPARE(list.item(0)->icon().cacheKey(), list.item(depth)->icon().cacheKey());
  // Each step of indentation moves the entry's drawing further right.
  QStyleOptionViewItem option;
  option.initFrom(&list);
  const int rootWidth = list.itemDelegate()->sizeHint(option, list.model()->index(0, 0)).width();
  // Measures a text at a given indent by adding a temporary last row, asking the delegate for its
  // size and removing the row again. With the same text on both sides of the comparison, the
  // indent alone can make the difference.
  const auto widthOf = [&](const QString& text, int indent) {
    QListWidgetItem probe(text);
    probe.setData(forms::DirListBox::IndentRole, indent);
    // The list takes ownership of what it is given, so it gets a heap copy and not the local item.
    list.addItem(new QListWidgetItem(probe));
    const int width = list.itemDelegate()->sizeHint(option, list.model()->index(list.count() - 1, 0)).width();
    // takeItem() hands ownership back to the caller, so the row must be deleted here.
    delete list.takeItem(list.count() - 1);
    return width;
  };
  QVERIFY(rootWidth > 0);
  QVERIFY(widthOf(QStringLiteral("x"), 3) > widthOf(QStringLiteral("x"), 0));
}

void TestDirListBox::lookAtTheRoot() {
  forms::DirListBox list;
  list.SetPath(QStringLiteral("/"));
  QCOMPARE(list.Path(), QStringLiteral("/"));
  QCOMPARE(list.item(0)->text(), QStringLiteral("/"));
  QCOMPARE(list.currentRow(), 0);
  // Keeps the loop below from passing without having checked a single subfolder.
  QVERIFY(list.count() > 1);
  for (int row = 1; row < list.count(); ++row) {
    QCOMPARE(list.item(row)->data(forms::DirListBox::IndentRole).toInt(), 1);
    // The root already ends in a separator, so the folder is "/name" and not "//name".
    QCOMPARE(list.item(row)->data(forms::DirListBox::FolderRole).toString(), QLatin1Char('/') + list.item(row)->text());
  }
}

void TestDirListBox::changeBeforeTheSetReturns_data() {
  QTest::addColumn<QString>("given");     // "@" stands for the temporary folder
  QTest::addColumn<QString>("expected");  // the Path, as Change reads it
  QTest::addColumn<int>("changes");

  QTest::newRow("a subfolder") << "@/beta" << "@/beta" << 1;
  QTest::newRow("backslashes, trailing separator") << "@\\beta\\inner\\" << "@/beta/inner" << 1;
  // init() makes no folder spelled "BETA", yet the row must succeed: the ".." cancels that part
  // and leaves "@/beta".
  QTest::newRow("the system drive") << "c:\\BETA\\..\\beta" << "@/beta" << 1;
  QTest::newRow("relative, from the working folder") << "gamma" << "@/gamma" << 1;
  // Without its trailing separator this is the Path the list starts with, so no Change is due.
  QTest::newRow("the same folder again") << "@/" << "@" << 0;
}

void TestDirListBox::changeBeforeTheSetReturns() {
  QFETCH(QString, given);
  QFETCH(QString, expected);
  QFETCH(int, changes);
  // Qt Test builds the rows before it calls init(), when there is no temporary folder yet, so the
  // real path can go in only at this point.
  given.replace(QLatin1Char('@'), dir_->path());
  expected.replace(QLatin1Char('@'), dir_->path());
  forms::SetSystemDriveRoot(dir_->path());
  const QString working = QDir::currentPath();
  // Must come before the list is built, because a new list starts on the working folder; the
  // relative row depends on it too.
  QVERIFY(QDir::setCurrent(dir_->path()));

  forms::DirListBox list;
  QCOMPARE(list.Path(), dir_->path());
  QStringList seen;  // Path as each Change reads it, and the list's current entry then
  // The handler runs inside SetPath, so it sees a Path or a current entry that was updated too
  // late.
  connect(&list, &forms::DirListBox::Change, &list,
          [&] { seen << list.Path() + QLatin1Char('|') + list.currentItem()->data(forms::DirListBox::FolderRole).toString(); });
  list.SetPath(given);
  // Put back before the checks below, since a failing check leaves the function at once.
  QDir::setCurrent(working);

  QCOMPARE(list.Path(), expected);
  QCOMPARE(seen.size(), changes);
  if (changes) QCOMPARE(seen.first(), expected + QLatin1Char('|') + expected);
  QCOMPARE(list.currentItem()->data(forms::DirListBox::FolderRole).toString(), expected);
}

void TestDirListBox::failingSetChangesNothing_data() {
  QTest::addColumn<QString>("folder");  // under the temporary folder; "locked" cannot be listed
  QTest::addColumn<QString>("reason");

  QTest::newRow("missing") << "missing" << "no existe";
  // The message must name the whole path that was asked for, not the first part found missing.
  QTest::newRow("below a missing one") << "missing/deeper" << "no existe";
  QTest::newRow("a file") << "file.txt" << "no es una carpeta";
  QTest::newRow("cannot be listed") << "locked" << "acceso denegado";
}

void TestDirListBox::failingSetChangesNothing() {
  QFETCH(QString, folder);
  QFETCH(QString, reason);
  QString target = dir_->filePath(folder);
  if (folder == QLatin1String("locked")) {
    target = unlistableFolder(dir_->path());
    if (target.isEmpty()) QSKIP("no folder here that this process cannot list");
  }
  forms::DirListBox list;
  // Starting on a subfolder makes it visible if a failed set fell back to some other folder.
  list.SetPath(dir_->filePath(QStringLiteral("beta")));
  const QStringList before = entries(list);
  QSignalSpy changes(&list, &forms::DirListBox::Change);
  try {
    list.SetPath(target);
    QFAIL("the set did not fail");
  } catch (const forms::Error& error) {
    QCOMPARE(error.message(), QStringLiteral("No se puede abrir la carpeta \"%1\": %2.").arg(target, reason));
  }
  QCOMPARE(list.Path(), dir_->filePath(QStringLiteral("beta")));
  QCOMPARE(entries(list), before);
  QCOMPARE(changes.count(), 0);
}

void TestDirListBox::opens_data() {
  QTest::addColumn<bool>("byKeyboard");
  QTest::addColumn<bool>("up");  // the folder above, or the subfolder "inner"

  QTest::newRow("double click on a subfolder") << false << false;
  QTest::newRow("Enter on a subfolder") << true << false;
  QTest::newRow("double click on the folder above") << false << true;
  QTest::newRow("Enter on the folder above") << true << true;
}

void TestDirListBox::opens() {
  QFETCH(bool, byKeyboard);
  QFETCH(bool, up);
  forms::DirListBox list;
  list.resize(300, 600);
  list.SetPath(dir_->filePath(QStringLiteral("beta")));
  list.show();
  QVERIFY(QTest::qWaitForWindowExposed(&list));
  QStringList seen;
  connect(&list, &forms::DirListBox::Change, &list, [&] { seen << list.Path(); });

  // The ancestors are listed in order down to the current folder, so the row just above the
  // current one is its parent.
  QListWidgetItem* item = up ? list.item(list.currentRow() - 1) : entryNamed(list, QStringLiteral("inner"));
  QVERIFY(item);
  const QString expected = up ? dir_->path() : dir_->filePath(QStringLiteral("beta/inner"));
  if (byKeyboard) {
    // This just moves the selection; the single Change expected below must come from the Enter
    // key.
    list.setCurrentItem(item);
    QTest::keyClick(&list, Qt::Key_Return);
  } else {
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
  }
  QCOMPARE(list.Path(), expected);
  QCOMPARE(seen, QStringList{expected});
  QCOMPARE(list.currentItem()->data(forms::DirListBox::FolderRole).toString(), expected);

  // Moving the selection without opening changes nothing.
  QTest::keyClick(&list, Qt::Key_Up);
  // Row 0 is the root, which a single click selects without opening.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
  QCOMPARE(list.Path(), expected);
  QCOMPARE(seen.size(), 1);
}

void TestDirListBox::openingAGoneFolderIsReported() {
  forms::DirListBox list;
  list.resize(300, 600);
  list.SetPath(dir_->path());
  list.show();
  QVERIFY(QTest::qWaitForWindowExposed(&list));
  QStringList reported;
  forms::SetErrorReporter([&](const QString& message) { reported << message; });
  QSignalSpy changes(&list, &forms::DirListBox::Change);
  const QStringList before = entries(list);

  // The folder goes away on disk while the list still has its row, so the double click opens an
  // entry that is out of date.
  QVERIFY(QDir(dir_->filePath(QStringLiteral("gamma"))).removeRecursively());
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(entryNamed(list, QStringLiteral("gamma"))).center());

  // SetPath throws to its caller, but an opening by the user has no caller to catch the error, so
  // the same message has to reach the reporter.
  QCOMPARE(reported, QStringList{QStringLiteral("No se puede abrir la carpeta \"%1\": no existe.").arg(dir_->filePath(QStringLiteral("gamma")))});
  QCOMPARE(list.Path(), dir_->path());
  QCOMPARE(entries(list), before);
  QCOMPARE(changes.count(), 0);
}

QTEST_MAIN(TestDirListBox)
#include "test_dir_list_box.moc"
