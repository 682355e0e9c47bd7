// The hover hint follows real pointer movement over the window; the link
// label shows the maker's address.

#include "window_fixture.h"

#include <QTest>

class TestHintAndLink : public QObject {
  Q_OBJECT

  static void moveTo(Form1& window, QPoint point) { QTest::mouseMove(window.windowHandle(), point); }

 private slots:
  // No Start() and no pointer movement here: the hint is blank from construction.
  void startsEmpty() {
    Form1 window;
    QCOMPARE(window.Label5->Caption(), QString());
  }

  // From "Avatar1" (the pointer was on the first preview), a move to `point`
  // leaves `hint`.
  void hint_data() {
    // Points are in window coordinates, as moveTo() hands them to the window and not to a control.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("hint");
    // This point lies in the same box as the starting point (60, 60), so the hint must survive a
    // move within one preview.
    QTest::newRow("Picture2, the first preview") << QPoint(50, 80) << "Avatar1";
    QTest::newRow("Picture1, the second preview") << QPoint(50, 190) << "Avatar2";
    // The four Image222 pictures are the only rows that expect the hint to be cleared.
    QTest::newRow("Image222(0)") << QPoint(450, 240) << "";
    QTest::newRow("Image222(1)") << QPoint(450, 100) << "";
    QTest::newRow("Image222(2)") << QPoint(4, 60) << "";
    QTest::newRow("Image222(3)") << QPoint(4, 250) << "";
    // From here on the controls leave the hint alone: the expected "Avatar1" is what the first
    // preview left behind, not something they set.
    QTest::newRow("banner strip") << QPoint(250, 10) << "Avatar1";
    QTest::newRow("Label4, the link") << QPoint(50, 8) << "Avatar1";
    QTest::newRow("Label1") << QPoint(250, 24) << "Avatar1";
    QTest::newRow("Label2") << QPoint(200, 140) << "Avatar1";
    QTest::newRow("Label3") << QPoint(380, 45) << "Avatar1";
    QTest::newRow("Label5, the hint") << QPoint(50, 251) << "Avatar1";
    QTest::newRow("Picture3") << QPoint(380, 100) << "Avatar1";
    QTest::newRow("Drive") << QPoint(200, 40) << "Avatar1";
    QTest::newRow("Dir") << QPoint(200, 70) << "Avatar1";
    QTest::newRow("File") << QPoint(200, 110) << "Avatar1";
    QTest::newRow("Drive1") << QPoint(200, 160) << "Avatar1";
    QTest::newRow("Dir1") << QPoint(200, 190) << "Avatar1";
    QTest::newRow("File1") << QPoint(200, 230) << "Avatar1";
    QTest::newRow("Command1") << QPoint(380, 190) << "Avatar1";
    QTest::newRow("Command2") << QPoint(380, 214) << "Avatar1";
    QTest::newRow("Text1") << QPoint(380, 233) << "Avatar1";
  }
  // Runs once per row with a fresh window, so no hint carries over from the row before.
  void hint() {
    QFETCH(QPoint, point);
    QFETCH(QString, hint);
    Form1 window;
    window.Start();
    // The moves go through windowHandle(), which needs a native window, so the form has to be on
    // screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    moveTo(window, QPoint(60, 60));
    // Checking the starting hint first keeps the rows apart: without it, a blank hint could pass
    // for a cleared one.
    QCOMPARE(window.Label5->Caption(), QStringLiteral("Avatar1"));
    moveTo(window, point);
    QCOMPARE(window.Label5->Caption(), hint);
  }

  // The tool tips are the boxes' own, with a blank; the hints have none.
  void toolTipsBesideHints() {
    Form1 window;
    QCOMPARE(window.Picture2->ToolTipText(), QStringLiteral("Avatar 1"));
    QCOMPARE(window.Picture1->ToolTipText(), QStringLiteral("Avatar 2"));
    QCOMPARE(window.Picture3->ToolTipText(), QString());
  }

  void linkLabel() {
    MessageLog log;
    Form1 window;
    // A hint is set beforehand so that a click that touched it would show up in the comparison
    // below.
    window.Label5->SetCaption(QStringLiteral("Avatar2"));
    const QString title = window.Caption();
    // Emitting the signal runs the click handler without a shown window. Two clicks must give two
    // equal boxes, so the link keeps no state between them.
    emit window.Label4->Click();
    emit window.Label4->Click();
    QCOMPARE(log.boxes, (QStringList{window.Label4->Caption(), window.Label4->Caption()}));
    QCOMPARE(window.Label4->Caption(), QStringLiteral("WWW.BRINSELOT.EXAMPLE.COM"));
    QCOMPARE(window.Label5->Caption(), QStringLiteral("Avatar2"));
    QCOMPARE(window.Caption(), title);
    // Over the link the pointer is the pointing hand, its fingertip the hot spot.
    QCOMPARE(window.Label4->cursor().shape(), Qt::BitmapCursor);
    // The hot spot is counted in pixels from the top left corner of the cursor's bitmap.
    QCOMPARE(window.Label4->cursor().hotSpot(), QPoint(16, 16));
  }
};

QTEST_MAIN(TestHintAndLink)
#include "test_hint_and_link.moc"
