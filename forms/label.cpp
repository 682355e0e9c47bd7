/*
 * Sets up a plain-text, top-left aligned label and turns a left press followed by a left release
 * inside it into Click. The press is remembered in pressed_ between the two events, and a press of
 * another button clears it.
 */
#include "forms/label.h"

#include "forms/color.h"

#include <QMouseEvent>

namespace forms {

Label::Label(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(true);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
}

void Label::SetBackStyle(int style) {
  backStyle_ = style;
  setAutoFillBackground(style != 0);
  update();
}

void Label::SetForeColor(std::int32_t color) {
  foreColor_ = color;
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, ToQColor(color));
  setPalette(colours);
}

void Label::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  // Emitted last, so no member is touched after the slots have run.
  if (click) emit Click();
}

}  // namespace forms
