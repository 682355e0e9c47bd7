// File name wildcards: ";"-separated, "*" and "?", without regard to case.

#include "forms/wildcard.h"

#include <QTest>

// Runs a table of patterns and names through forms::WildcardPattern. matches_data() fills the
// table and Qt Test calls matches() once for each row, so a new case needs only a new row.
// matches() builds a fresh pattern object every time, so no row depends on another.
class TestWildcard : public QObject {
  Q_OBJECT

 private slots:
  void matches_data();
  void matches();
};

void TestWildcard::matches_data() {
  QTest::addColumn<QString>("pattern");
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("expected");

  QTest::newRow("case ignored") << "*.jpg" << "FOTO.JPG" << true;
  QTest::newRow("case ignored beyond ASCII") << "ÁRBOL.*" << "árbol.png" << true;
  QTest::newRow("jpg is not jpeg") << "*.jpg" << "foto.jpeg" << false;
  QTest::newRow("jpeg is not jpg") << "*.jpeg" << "foto.jpg" << false;
  QTest::newRow("extension must end the name") << "*.jpg" << "foto.jpg.bak" << false;
  QTest::newRow("second of several") << "*.jpg;*.gif;*.png" << "a.GIF" << true;
  QTest::newRow("none of several") << "*.jpg;*.gif;*.png" << "a.bmp" << false;
  QTest::newRow("empty wildcards ignored") << ";*.jpg;;" << "x.jpg" << true;
  QTest::newRow("empty pattern lists nothing") << "" << "x.jpg" << false;
  QTest::newRow("? is one character") << "?.jpg" << "a.jpg" << true;
  QTest::newRow("? is not two") << "?.jpg" << "ab.jpg" << false;
  QTest::newRow("? is not none") << "a?.jpg" << "a.jpg" << false;
  // README holds no dot, so ".*" at the end of a pattern must also accept a missing extension.
  QTest::newRow("*.* takes a name without dot") << "*.*" << "README" << true;
  QTest::newRow("*.* takes a dotted name") << "*.*" << "a.b.c" << true;
  QTest::newRow("name.* takes the bare name") << "foto.*" << "FOTO" << true;
  // Only the dot and extension may be missing: "fotos" has an "s" left over after "foto".
  QTest::newRow("name.* wants that name") << "foto.*" << "fotos" << false;
  // The second star has to stretch over "YbZ", past another "b", to reach the closing "c".
  QTest::newRow("stars backtrack") << "a*b*c" << "aXbYbZc" << true;
  QTest::newRow("stars backtrack, no match") << "a*b*c" << "aXbYbZ" << false;
  QTest::newRow("star takes nothing") << "foto*.jpg" << "foto.jpg" << true;
  QTest::newRow("brackets are plain characters") << "[ab].jpg" << "a.jpg" << false;
  QTest::newRow("brackets match themselves") << "[ab].jpg" << "[AB].JPG" << true;
}

void TestWildcard::matches() {
  QFETCH(QString, pattern);
  QFETCH(QString, name);
  QFETCH(bool, expected);
  QCOMPARE(forms::WildcardPattern(pattern).Matches(name), expected);
}

QTEST_GUILESS_MAIN(TestWildcard)
#include "test_wildcard.moc"
