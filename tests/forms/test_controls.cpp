// The controls the window is built of: what a button shows while its handler
// still runs, labels, images and lines as drawn and as the mouse finds them,
// and the message box with the errors it reports.

#include "forms/command_button.h"
#include "forms/error.h"
#include "forms/image_control.h"
#include "forms/label.h"
#include "forms/line_control.h"
#include "forms/message_box.h"
#include "forms/text_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  // Watches from outside through an event filter, so the widget's class needs no change; returning
  // false lets the event go on to the widget.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

QImage SolidImage(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// A parent filled with one colour, shown, to draw windowless controls on.
struct Backdrop {
  // Tests compare against this widget's colour wherever a control should draw nothing. It is not
  // shown until a test calls show(), after the controls have been added to it.
  QWidget widget;
  Backdrop() {
    widget.resize(200, 100);
    widget.setAutoFillBackground(true);
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, QColor(10, 200, 30));
    widget.setPalette(colours);
  }
};

}  // namespace

class TestControls : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after each test and each data row. The observer and the reporter stay set
  // between tests, and the observer set below refers to a local variable of its test, so leaving
  // it in place would let a later message box use a variable that is gone.
  void cleanup() {
    forms::SetMessageBoxObserver({});
    forms::SetErrorReporter({});
  }

  void buttonShowsAChangeAtOnce_data() {
    QTest::addColumn<std::function<void(forms::CommandButton&)>>("change");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("caption") << std::function<void(forms::CommandButton&)>(
                                    [](forms::CommandButton& b) { b.SetCaption(QStringLiteral("Espera")); })
                             << QStringLiteral("Espera") << true;
    QTest::newRow("disabled") << std::function<void(forms::CommandButton&)>(
                                     [](forms::CommandButton& b) { b.SetEnabled(false); })
                              << QStringLiteral("Mix") << false;
    QTest::newRow("enabled again") << std::function<void(forms::CommandButton&)>([](forms::CommandButton& b) {
      b.SetEnabled(false);
      b.SetEnabled(true);
    }) << QStringLiteral("Mix") << true;
  }

  void buttonShowsAChangeAtOnce() {
    QFETCH(std::function<void(forms::CommandButton&)>, change);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QWidget window;
    auto* button = new forms::CommandButton(&window);
    auto* other = new forms::CommandButton(&window);
    other->move(0, 50);
    // Disabling a focused button passes the focus on to the next widget that takes it. With no
    // focus to receive, the second button has no reason to repaint, so its count can stay 0.
    other->setFocusPolicy(Qt::NoFocus);
    button->SetCaption(QStringLiteral("Mix"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PaintCounter buttonPaints(button);
    PaintCounter otherPaints(other);
    QImage shownInHandler;
    // The change and a look at the screen happen in one handler, with no event loop between them.
    connect(button, &forms::CommandButton::Click, [&] {
      change(*button);
      shownInHandler = button->grab().toImage();
    });
    button->click();
    QVERIFY(buttonPaints.paints >= 1);
    QCOMPARE(otherPaints.paints, 0);
    QCOMPARE(button->Caption(), caption);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->isEnabled(), enabled);
    QVERIFY(!shownInHandler.isNull());
  }

  void disabledButtonTakesNoClick() {
    QWidget window;
    auto* button = new forms::CommandButton(&window);
    button->SetCaption(QStringLiteral("Mix"));
    button->resize(100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(button, &forms::CommandButton::Click);
    button->SetEnabled(false);
    // The same click is sent twice; the second one, which counts, shows that the first was lost to
    // the disabled state and not to a wrong place or size.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 0);
    button->SetEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
  }

  void captionKeepsItsAmpersand() {
    forms::CommandButton button;
    // In button text Qt takes a single ampersand as the mark of a shortcut key, so the caption
    // must come back from Caption() as it was given, with the sign intact.
    button.SetCaption(QStringLiteral("Mix & Co"));
    QCOMPARE(button.Caption(), QStringLiteral("Mix & Co"));
  }

  void transparentLabelShowsWhatLiesBeneath() {
    Backdrop backdrop;
    auto* label = new forms::Label(&backdrop.widget);
    label->setGeometry(0, 0, 150, 40);
    label->SetCaption(QStringLiteral("Escoje"));
    label->SetBackStyle(0);
    // The lowest byte is red, so 0x00FF0000 is pure blue, QColor(0, 0, 255).
    label->SetForeColor(0x00FF0000);
    backdrop.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop.widget));
    const QImage shown = backdrop.widget.grab().toImage();
    // Beside the text: the backdrop; within the text: some pure blue.
    QCOMPARE(shown.pixelColor(140, 35), QColor(10, 200, 30));
    bool blue = false;
    // Looks for one pixel of exactly the text colour and stops there: the edges of the letters may
    // be mixed with the backdrop and their place depends on the font, so no fixed point can be
    // checked.
    for (int y = 0; y < 20 && !blue; ++y) {
      for (int x = 0; x < 60 && !blue; ++x) blue = shown.pixelColor(x, y) == QColor(0, 0, 255);
    }
    QVERIFY(blue);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
  }

  void labelClickAndPointer() {
    Backdrop backdrop;
    auto* label = new forms::Label(&backdrop.widget);
    label->setGeometry(10, 10, 100, 20);
    label->SetCaption(QStringLiteral("WWW.EXAMPLE.COM"));
    QPixmap hand(32, 32);
    hand.fill(Qt::white);
    label->SetMouseIcon(QCursor(hand, 16, 16));
    backdrop.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop.widget));
    QSignalSpy clicks(label, &forms::Label::Click);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicks.count(), 1);
    // A press that ends outside the label is no click.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(150, 5));
    QCOMPARE(clicks.count(), 1);
    // A cursor made from a pixmap reports BitmapCursor; the hot spot is the middle of the 32 by 32
    // picture.
    QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(label->cursor().hotSpot(), QPoint(16, 16));
    QVERIFY(backdrop.widget.focusWidget() == nullptr);
  }

  void imageShowsItsPictureUnstretched() {
    Backdrop backdrop;
    auto* image = new forms::Image(&backdrop.widget, 2);
    image->setGeometry(20, 10, 60, 50);
    image->SetPicture(forms::Picture(SolidImage({30, 20}, QColor(224, 232, 247))));
    backdrop.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop.widget));
    const QImage shown = backdrop.widget.grab().toImage();
    // The control starts at (20, 10) and the picture is 30 by 20, so its last pixel is (49, 29).
    // At x = 50 and y = 30 the backdrop shows, though the control itself reaches to (79, 59): the
    // picture is neither stretched nor tiled.
    QCOMPARE(shown.pixelColor(20, 10), QColor(224, 232, 247));
    QCOMPARE(shown.pixelColor(49, 29), QColor(224, 232, 247));
    QCOMPARE(shown.pixelColor(50, 29), QColor(10, 200, 30));
    QCOMPARE(shown.pixelColor(49, 30), QColor(10, 200, 30));
    QCOMPARE(image->Index(), 2);
    QCOMPARE(image->focusPolicy(), Qt::NoFocus);
  }

  void imageMouseMoveGivesItsIndexAndTwips() {
    Backdrop backdrop;
    auto* image = new forms::Image(&backdrop.widget, 3);
    image->setGeometry(20, 10, 60, 50);
    backdrop.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop.widget));
    QSignalSpy moves(image, &forms::Image::MouseMove);
    // (24, 12) in the window is (4, 2) in the image, and at 15 twips to a pixel that gives 60 and
    // 30.
    QTest::mouseMove(&backdrop.widget, QPoint(24, 12));
    // The move may come in after the call returns, so this waits for the signal.
    QTRY_COMPARE(moves.count(), 1);
    QCOMPARE(moves[0][0].toInt(), 3);
    QCOMPARE(moves[0][3].toDouble(), 60.0);
    QCOMPARE(moves[0][4].toDouble(), 30.0);
  }

  void lineDrawsOnePixelLeavingOutItsLastPoint_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("last");
    QTest::addColumn<QPoint>("leftOut");
    QTest::newRow("horizontal") << QPoint(12, 36) << QPoint(120, 36) << QPoint(12, 36) << QPoint(119, 36)
                                << QPoint(120, 36);
    // The point left out is the one the line ends at, not the one with the greater coordinate:
    // drawn from 120 to 12, the line includes 120 and stops at 13.
    QTest::newRow("right to left") << QPoint(120, 36) << QPoint(12, 36) << QPoint(120, 36) << QPoint(13, 36)
                                   << QPoint(12, 36);
    QTest::newRow("vertical") << QPoint(40, 5) << QPoint(40, 80) << QPoint(40, 5) << QPoint(40, 79)
                              << QPoint(40, 80);
  }

  void lineDrawsOnePixelLeavingOutItsLastPoint() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QPoint, first);
    QFETCH(QPoint, last);
    QFETCH(QPoint, leftOut);
    Backdrop backdrop;
    auto* line = new forms::Line(&backdrop.widget, from, to);
    backdrop.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop.widget));
    const QImage shown = backdrop.widget.grab().toImage();
    const QColor text = backdrop.widget.palette().color(QPalette::Text);
    QCOMPARE(shown.pixelColor(first), text);
    QCOMPARE(shown.pixelColor(last), text);
    QCOMPARE(shown.pixelColor(leftOut), QColor(10, 200, 30));
    // One pixel wide.
    const QPoint across = from.y() == to.y() ? QPoint(0, 1) : QPoint(1, 0);
    // `across` points at right angles to the line, so the pixels on both sides of its first point
    // are checked.
    QCOMPARE(shown.pixelColor(first + across), QColor(10, 200, 30));
    QCOMPARE(shown.pixelColor(first - across), QColor(10, 200, 30));
    // The mouse finds what lies beneath it.
    QCOMPARE(backdrop.widget.childAt(first), nullptr);
    QCOMPARE(line->focusPolicy(), Qt::NoFocus);
  }

  void textBoxGivesItsText() {
    forms::TextBox box;
    box.SetText(QStringLiteral("Aqui el nombre"));
    // Setting the text leaves the cursor at its end, so the typed X is added after it.
    QTest::keyClicks(&box, QStringLiteral("X"));
    QCOMPARE(box.Text(), QStringLiteral("Aqui el nombreX"));
  }

  void messageBoxIsModalUntilDismissed() {
    bool after = false;
    bool checked = false;
    // Looks at the box while it is up, then dismisses it.
    QTimer::singleShot(0, [&] {
      // The timer is started before MsgBox, which does not return while the box is up; this
      // function runs from the event loop of the box.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      QCOMPARE(box->windowTitle(), QStringLiteral("Brinselot"));
      QCOMPARE(box->text(), QStringLiteral("Archivo guardado como x.bmp"));
      QCOMPARE(box->icon(), QMessageBox::NoIcon);
      QCOMPARE(box->buttons().size(), 1);
      QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
      QVERIFY(box->isModal());
      QVERIFY(!after);
      checked = true;
      box->buttons().first()->click();
    });
    forms::MsgBox(QStringLiteral("Archivo guardado como x.bmp"));
    after = true;
    // A failed check inside the timer's function leaves only that function, so `checked` also
    // shows that it got past its checks.
    QVERIFY(checked);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void escapedErrorIsShownAndTheProgramGoesOn() {
    QStringList shown;
    // Accepting the box at once lets the test go on with nobody there to press the button.
    forms::SetMessageBoxObserver([&](QMessageBox& box) {
      shown << box.text();
      box.accept();
    });
    forms::ReportErrorsInMessageBoxes();
    bool wentOn = false;
    // The thrown Error must not leave RunHandler: it ends up as the text of a message box, and the
    // next handler runs as usual.
    forms::RunHandler([] { throw forms::Error(QStringLiteral("No se puede guardar \"x.bmp\": permiso denegado.")); });
    forms::RunHandler([&] { wentOn = true; });
    QCOMPARE(shown, QStringList{QStringLiteral("No se puede guardar \"x.bmp\": permiso denegado.")});
    QVERIFY(wentOn);
  }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
