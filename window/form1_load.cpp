// Start-up: the first browser opens on the desktop folder when there is one.
#include "window/form1.h"

#include "forms/error.h"

void Form1::Form_Load() {
  forms::SkipOnError([this] { Dir->SetPath(QStringLiteral("c:\\WINDOWS\\Escritorio")); });
}
