// Command2 saves what Picture3 shows as a bitmap file named after Text1.
#include "window/form1.h"

#include "forms/message_box.h"
#include "forms/picture_saver.h"

void Form1::Command2_Click() {
  const QString extension = QStringLiteral(".bmp");
  Picture3->SetPicture(Picture3->Image());
  const QString path = Text1->Text() + extension;
  forms::SavePicture(*Picture3, path);
  Picture3->Cls();
  forms::MsgBox(QStringLiteral("Archivo guardado como ") + Text1->Text() + extension);
  Picture3->Cls();
}
