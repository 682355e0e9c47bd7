#include "forms/command_button.h"

namespace forms {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

void CommandButton::SetCaption(const QString& caption) {
  caption_ = caption;
  setText(caption);
  // Painted now, without running the event loop, so that it shows while the handler goes on.
  if (isVisible()) repaint();
}

void CommandButton::SetEnabled(bool enabled) {
  setEnabled(enabled);
  if (isVisible()) repaint();
}

}  // namespace forms
