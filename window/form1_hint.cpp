// The hover hint names the preview under the pointer; the link label shows
// the maker's web address.
#include "window/form1.h"

#include "forms/message_box.h"

void Form1::Picture2_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double, double) {
  Label5->SetCaption(QStringLiteral("Avatar1"));
}

void Form1::Picture1_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, double, double) {
  Label5->SetCaption(QStringLiteral("Avatar2"));
}

void Form1::Image222_MouseMove(int, Qt::MouseButtons, Qt::KeyboardModifiers, double, double) {
  Label5->SetCaption(QString());
}

void Form1::Label4_Click() {
  // Its own copy of the address that Label4 shows.
  forms::MsgBox(QStringLiteral("WWW.BRINSELOT.EXAMPLE.COM"));
}
