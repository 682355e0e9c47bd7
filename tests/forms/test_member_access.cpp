// Member access by name: properties and methods found by name at run time,
// with clear errors for unknown names and wrong values.

#include "forms/color.h"
#include "forms/error.h"
#include "forms/picture_surface.h"

#include <QTest>

// Drives forms::GetMember, SetMember and CallMember on a real Surface and compares what they
// return or throw with the state its Canvas() shows. Values travel as forms::Value, so the type is
// registered with Qt's metatype system here, which lets a data table hold it and QFETCH read it
// back. The errors table picks one of the three calls by number and looks for a phrase in the
// message. The last test covers SkipOnError and RunHandler, where a thrown error becomes a result
// or a report.
Q_DECLARE_METATYPE(forms::Value)

class TestMemberAccess : public QObject {
  Q_OBJECT

 private slots:
  void propertiesAndMethods() {
    forms::Surface surface(QSize(7, 5));
    QCOMPARE(forms::GetMember(surface, "ScaleMode"), forms::Value(1));
    QCOMPARE(forms::GetMember(surface, "ScaleWidth"), forms::Value(7 * 15));  // twips by default
    // Mode 3 makes the same width read 7 instead of 7 * 15 = 105, and PSet below takes its 2, 1 as
    // pixels too.
    forms::SetMember(surface, "ScaleMode", std::int32_t{3});
    QCOMPARE(forms::GetMember(surface, "ScaleWidth"), forms::Value(7));
    QCOMPARE(forms::GetMember(surface, "ScaleHeight"), forms::Value(5));
    QCOMPARE(forms::GetMember(surface, "hdc"), forms::Value(surface.Canvas().hdc()));
    forms::CallMember(surface, "PSet", {std::int32_t{2}, std::int32_t{1}, forms::RGB(1, 2, 3)});
    QCOMPARE(surface.Canvas().Persistent().pixel(2, 1), qRgb(1, 2, 3));
  }

  // Names are matched without regard to case, as the program's callers write them.
  void namesIgnoreCase() {
    forms::Surface surface(QSize(3, 3));
    forms::SetMember(surface, "scalemode", std::int32_t{3});
    QCOMPARE(forms::GetMember(surface, "SCALEWIDTH"), forms::Value(3));
    QCOMPARE(forms::GetMember(surface, "HDC"), forms::GetMember(surface, "hdc"));
  }

  void errors_data() {
    QTest::addColumn<int>("kind");  // 0 get, 1 set, 2 call
    QTest::addColumn<QString>("name");
    QTest::addColumn<forms::Value>("value");
    QTest::addColumn<QString>("says");
    QTest::newRow("unknown property") << 0 << "Colour" << forms::Value() << "ningún miembro llamado «Colour»";
    QTest::newRow("near name is not the name") << 0 << "ScaleModes" << forms::Value() << "ScaleModes";
    QTest::newRow("read-only property") << 1 << "hdc" << forms::Value(std::int32_t{5}) << "no se puede cambiar";
    QTest::newRow("method read as a property") << 0 << "PSet" << forms::Value() << "no se puede leer";
    QTest::newRow("property called") << 2 << "ScaleWidth" << forms::Value() << "no es un método";
    QTest::newRow("wrong kind of value") << 1 << "ScaleMode" << forms::Value(QStringLiteral("3")) << "Tipo no válido";
    QTest::newRow("scale mode not offered") << 1 << "ScaleMode" << forms::Value(std::int32_t{2}) << "ScaleMode";
    // 1e12 does not fit a 32-bit integer (at most 2147483647), so the message speaks of overflow
    // and not of an unknown mode.
    QTest::newRow("number out of range") << 1 << "ScaleMode" << forms::Value(1e12) << "Desbordamiento";
    QTest::newRow("wrong argument count") << 2 << "PSet" << forms::Value() << "espera 3 argumentos";
  }
  void errors() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(forms::Value, value);
    QFETCH(QString, says);
    forms::Surface surface(QSize(3, 3));
    // member is a view that owns nothing, so utf8 must stay alive as long as it is used.
    const QByteArray utf8 = name.toUtf8();
    const std::string_view member(utf8.constData(), std::size_t(utf8.size()));
    try {
      if (kind == 0) forms::GetMember(surface, member);
      if (kind == 1) forms::SetMember(surface, member, value);
      if (kind == 2) forms::CallMember(surface, member, {});
      QFAIL("no error raised");
    } catch (const forms::Error& error) {
      QVERIFY2(error.message().contains(says), qPrintable(error.message()));
    }
    // A new surface starts in mode 1; a refused set must leave it there.
    QCOMPARE(surface.Canvas().ScaleMode(), 1);
  }

  // The error model: a skipped statement goes on; an escaped error is reported.
  void errorModel() {
    int ran = 0;
    // The throw leaves the body before ++ran, so ran is still 0 here and reaches 1 through the
    // second call alone.
    QVERIFY(!forms::SkipOnError([&] {
      throw forms::Error(QStringLiteral("uno"));
      ++ran;
    }));
    QVERIFY(forms::SkipOnError([&] { ++ran; }));
    QCOMPARE(ran, 1);

    QStringList reported;
    forms::SetErrorReporter([&](const QString& message) { reported << message; });
    forms::RunHandler([] { throw forms::Error(QStringLiteral("No se pudo hacer algo.")); });
    forms::RunHandler([] { throw std::runtime_error("boom"); });
    forms::RunHandler([] {});
    // The reporter holds a reference to the local list, so it is taken out before the list goes
    // away.
    forms::SetErrorReporter({});
    QCOMPARE(reported, (QStringList{"No se pudo hacer algo.", "Error inesperado: boom"}));
  }
};

QTEST_GUILESS_MAIN(TestMemberAccess)
#include "test_member_access.moc"
