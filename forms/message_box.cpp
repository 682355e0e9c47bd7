/*
 * Shows a prompt as plain text in a modal box, with an optional observer that sees the box before
 * the wait.
 */
#include "forms/message_box.h"

#include "forms/error.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace forms {

namespace {

MessageBoxObserver& observer() {
  static MessageBoxObserver instance;
  return instance;
}

}  // namespace

void MsgBox(const QString& prompt) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kMessageBoxTitle), prompt, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  if (observer()) {
    box.show();
    observer()(box);
    // exec() would show a box again that the observer has already dismissed, so return here;
    // otherwise wait for the user.
    if (!box.isVisible()) return;
  }
  box.exec();
}

void SetMessageBoxObserver(MessageBoxObserver newObserver) { observer() = std::move(newObserver); }

void ReportErrorsInMessageBoxes() {
  SetErrorReporter([](const QString& message) { MsgBox(message); });
}

}  // namespace forms
