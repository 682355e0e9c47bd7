// The window base: its place and fixed size, its title bar buttons, and the
// Load event raised once before the window shows, its errors reported.

#include "forms/error.h"
#include "forms/form.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Exercises the window base through a small form with two buttons, whose Load handler counts its
// calls, notes whether the window was visible and throws on request. Tests set up the form, call
// Start(), which raises Load and then shows the window, and compare what the form recorded with
// its state.
class ProbeForm : public forms::Form {
 public:
  ProbeForm() : forms::Form(QRect(261, 235, 463, 254)) {
    first = new QPushButton(QStringLiteral("uno"), this);
    second = new QPushButton(QStringLiteral("dos"), this);
    second->move(0, 40);
  }

  int loads = 0;
  // Starts as true so that a Load that never ran cannot pass for one that ran while hidden.
  bool visibleInLoad = true;
  bool failInLoad = false;
  QPushButton* first;
  QPushButton* second;

 protected:
  void Load() override {
    ++loads;
    visibleInLoad = isVisible();
    // Thrown after the count and the visibility are recorded, so both hold even for a failing
    // Load.
    if (failInLoad) throw forms::Error(QStringLiteral("No se puede abrir la carpeta: no existe."));
  }
};

}  // namespace

class TestForm : public QObject {
  Q_OBJECT

 private slots:
  // The reporter outlives a test and may refer to its local variables, so it is removed each time.
  void cleanup() { forms::SetErrorReporter({}); }

  void placesItsClientAreaAndCannotBeResized() {
    ProbeForm form;
    form.SetCaption(QStringLiteral("Brinselot"));
    form.Start();
    QCOMPARE(form.windowTitle(), QStringLiteral("Brinselot"));
    QCOMPARE(form.Caption(), QStringLiteral("Brinselot"));
    QCOMPARE(form.geometry(), QRect(261, 235, 463, 254));
    // Equal minimum and maximum sizes are what fix the window's size.
    QCOMPARE(form.minimumSize(), QSize(463, 254));
    QCOMPARE(form.maximumSize(), QSize(463, 254));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowTitleHint);
  }

  void raisesLoadOnceBeforeShowing() {
    ProbeForm form;
    form.Start();
    form.Start();
    QCOMPARE(form.loads, 1);
    QVERIFY(!form.visibleInLoad);
    QVERIFY(form.isVisible());
    // This button was created first, so it leads the tab order.
    QCOMPARE(form.focusWidget(), form.first);
  }

  void closingTheWindowEndsTheEventLoop() {
    ProbeForm form;
    form.Start();
    // The zero timer fires once the event loop runs, so the window closes inside exec() and not
    // before it.
    QTimer::singleShot(0, &form, &QWidget::close);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form.isVisible());
  }

  void reportsAnErrorOfLoadAndStillShows() {
    QStringList reported;
    forms::SetErrorReporter([&](const QString& message) { reported << message; });
    ProbeForm form;
    form.failInLoad = true;
    form.Start();
    QCOMPARE(reported, QStringList{QStringLiteral("No se puede abrir la carpeta: no existe.")});
    QVERIFY(form.isVisible());
  }
};

QTEST_MAIN(TestForm)
#include "test_form.moc"
