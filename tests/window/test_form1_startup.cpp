// Start-up: the first browser opens on the desktop folder when there is one
// and quietly stays where it starts when there is none; the focus starts on
// the first preview and Tab goes round the controls in their tab order.

#include "forms/error.h"
#include "forms/message_box.h"
#include "forms/paths.h"
#include "window/form1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Leaves an empty file behind, which is enough where a test looks only at names. A failing QVERIFY
// returns from this helper alone, so the calling test records the failure but carries on.
void Touch(const QString& path) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
}

QStringList Entries(const QListWidget& list) {
  QStringList names;
  for (int i = 0; i < list.count(); ++i) names << list.item(i)->text();
  return names;
}

}  // namespace

// Each test builds its own Form1 against a drive root it has set itself. The hooks set in init()
// outlive any one form, so cleanup() has to undo them.
class TestForm1Startup : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    messages_.clear();
    // The observer keeps the text and then accepts the box, so no test waits for a user to close
    // one.
    forms::SetMessageBoxObserver([this](QMessageBox& box) {
      messages_ << box.text();
      box.accept();
    });
    // Reported errors go through message boxes as well, so an empty messages_ speaks for both
    // kinds of output.
    forms::ReportErrorsInMessageBoxes();
  }

  void cleanup() {
    // Qt Test runs this after a failed test too, so no root pointing at a deleted temporary folder
    // reaches the next one.
    forms::SetSystemDriveRoot({});
    forms::SetMessageBoxObserver({});
    forms::SetErrorReporter({});
  }

  void startFolderPresent() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString desktop = root.path() + QStringLiteral("/WINDOWS/Escritorio");
    QVERIFY(QDir().mkpath(desktop));
    Touch(desktop + QStringLiteral("/FOTO.JPG"));
    Touch(desktop + QStringLiteral("/nota.txt"));
    // The root must be in place before Start() looks for the desktop folder.
    forms::SetSystemDriveRoot(root.path());

    Form1 form;
    form.Start();
    QCOMPARE(form.Dir->Path(), QDir(desktop).absolutePath());
    // The Change of Dir has moved File there before Load ended.
    QCOMPARE(QDir(form.File->Path()).absolutePath(), QDir(desktop).absolutePath());
    // Both files lie in the folder, but only the picture is listed; nota.txt is filtered out.
    QCOMPARE(Entries(*form.File), QStringList{QStringLiteral("FOTO.JPG")});
    // The rest stays on the working folder, and the title as laid out.
    QCOMPARE(form.Dir1->Path(), QDir::currentPath());
    QCOMPARE(QDir(form.File1->Path()).absolutePath(), QDir::currentPath());
    QCOMPARE(form.Caption(), QStringLiteral("Brinselot"));
    QCOMPARE(messages_, QStringList());
    QVERIFY(form.isVisible());
  }

  void startFolderAbsent() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The temporary root is empty, so there is no WINDOWS/Escritorio below it.
    forms::SetSystemDriveRoot(root.path());
    Form1 form;
    form.Start();
    QCOMPARE(messages_, QStringList());
    QCOMPARE(form.Dir->Path(), QDir::currentPath());
    QCOMPARE(QDir(form.File->Path()).absolutePath(), QDir::currentPath());
    QCOMPARE(form.Dir1->Path(), QDir::currentPath());
    QVERIFY(form.isVisible());
  }

  void tabGoesRoundAndBack() {
    QTemporaryDir root;
    forms::SetSystemDriveRoot(root.path());
    Form1 form;
    form.Start();
    // QApplication::focusWidget() gives a widget only while the application has an active window,
    // hence the activation and the wait before focus is read.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QList<QWidget*> order{form.Picture2, form.Command1, form.Picture1, form.Picture3, form.Drive, form.File,
                                form.Dir,      form.Drive1,   form.File1,    form.Dir1,     form.Command2, form.Text1};
    QCOMPARE(QApplication::focusWidget(), form.Picture2);
    // With 12 controls, i runs from 1 to 12; the last step compares with order[12 % 12], which is
    // Picture2 again.
    for (qsizetype i = 1; i <= order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), order[i % order.size()]);
    }
    // Starting on Picture2, the first Backtab must wrap to order[11], Text1, and the last one
    // lands on order[0]. The index is signed, so i >= 0 can end the loop.
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget(), order[i]);
    }
    QCOMPARE(QApplication::focusWidget(), form.Picture2);
  }

  void decorationsNeverTakeTheFocus() {
    QTemporaryDir root;
    forms::SetSystemDriveRoot(root.path());
    Form1 form;
    form.Start();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QList<QWidget*> decorations{form.Label1, form.Label2, form.Label3, form.Label4, form.Label5, form.Line1};
    for (forms::Image* image : form.Image222) decorations << image;
    for (forms::Image* image : form.Image4545) decorations << image;
    form.Command1->setFocus();
    for (QWidget* decoration : decorations) {
      QCOMPARE(decoration->focusPolicy(), Qt::NoFocus);
      const QPoint inside = decoration->rect().center();
      // childAt() returns the topmost visible child at that point in form coordinates, so a
      // mismatch means another control lies over the centre.
      QWidget* under = form.childAt(decoration->mapTo(&form, inside));
      if (under != decoration) continue;  // covered there; the click would land elsewhere
      QTest::mouseClick(decoration, Qt::LeftButton, {}, inside);
      QCOMPARE(QApplication::focusWidget(), form.Command1);
    }
  }

 private:
  QStringList messages_;
};

// Q_OBJECT classes defined in a .cpp need the .moc include that follows.
QTEST_MAIN(TestForm1Startup)
#include "test_form1_startup.moc"
