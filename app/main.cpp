// Brinselot: blends two pictures into one.
#include "forms/message_box.h"
#include "window/form1.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brinselot"));
  QApplication::setDesktopFileName(QStringLiteral("brinselot"));
  // The layout's fonts name a face that Linux desktops do not have.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  forms::ReportErrorsInMessageBoxes();

  Form1 form;
  form.Start();
  return QApplication::exec();
}
