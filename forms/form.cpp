#include "forms/form.h"

#include "forms/error.h"

#include <QApplication>

namespace forms {

Form::Form(QRect clientArea)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      exitAfterFirstPaint_(ExitAfterFirstPaintRequested()) {
  // The geometry of a top-level widget is that of its client area; the frame lies around it.
  setGeometry(clientArea);
  setFixedSize(clientArea.size());
}

void Form::Start() {
  if (started_) return;
  started_ = true;
  RunHandler([this] { Load(); });
  show();
  focusFirstControl();
}

bool Form::canFocus(const QWidget* control) {
  return control->isEnabled() && control->isVisible() && (control->focusPolicy() & Qt::TabFocus);
}

void Form::focusFirstControl() {
  for (QWidget* control : tabOrder_) {
    if (canFocus(control)) {
      control->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  focusNextChild();
}

bool Form::focusNextPrevChild(bool next) {
  if (tabOrder_.isEmpty()) return QWidget::focusNextPrevChild(next);
  // The control that holds the focus, or holds the widget that does.
  qsizetype at = -1;
  for (QWidget* focused = focusWidget(); focused != nullptr && at < 0; focused = focused->parentWidget()) {
    at = tabOrder_.indexOf(focused);
  }
  const qsizetype count = tabOrder_.size();
  for (qsizetype step = 1; step <= count; ++step) {
    const qsizetype from = at < 0 ? (next ? -1 : 0) : at;
    QWidget* control = tabOrder_[((from + (next ? step : -step)) % count + count) % count];
    if (canFocus(control)) {
      control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

void Form::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // The children are painted and the window flushed within this same update;
  // the event loop stops once it is done.
  if (exitAfterFirstPaint_) QCoreApplication::exit(0);
}

bool ExitAfterFirstPaintRequested() { return qEnvironmentVariableIntValue(kExitAfterFirstPaintVariable) == 1; }

}  // namespace forms
