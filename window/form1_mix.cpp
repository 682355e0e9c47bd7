// Command1 toggles between blending the two previews into Picture3 ("Mix")
// and clearing what was drawn there ("Limpiar").
#include "window/form1.h"

#include "blend/module1.h"

void Form1::Command1_Click() {
  if (Command1->Caption() == QLatin1String("Limpiar")) {
    Picture3->Cls();
    Command1->SetCaption(QStringLiteral("Mix"));
    return;
  }
  Command1->SetCaption(QStringLiteral("Espera"));
  Command1->SetEnabled(false);
  try {
    Module1::BlendBoxes(*Picture1, *Picture2, *Picture3);
  } catch (...) {
    // A blend that fails must not leave the button disabled for good: what
    // was drawn stays, and the button offers the blend again.
    Command1->SetCaption(QStringLiteral("Mix"));
    Command1->SetEnabled(true);
    throw;
  }
  Command1->SetCaption(QStringLiteral("Limpiar"));
  Command1->SetEnabled(true);
}
