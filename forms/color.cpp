#include "forms/color.h"

#include <QGuiApplication>
#include <QPalette>


namespace forms {

QColor ToQColor(std::int32_t colorValue) {
  if (colorValue < 0) {
    const int index = colorValue & 0xFF;
    const bool havePalette = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    const QPalette palette = havePalette ? QGuiApplication::palette() : QPalette();
    switch (index) {
      case 5: return havePalette ? palette.color(QPalette::Base) : QColor(Qt::white);
      case 8: return havePalette ? palette.color(QPalette::Text) : QColor(Qt::black);
      default: return havePalette ? palette.color(QPalette::Window) : QColor(Qt::lightGray);
    }
  }
  return QColor(colorValue & 0xFF, (colorValue >> 8) & 0xFF, (colorValue >> 16) & 0xFF);
}

std::int32_t ToColorValue(const QColor& color) noexcept {
  return RGB(color.red(), color.green(), color.blue());
}

}  // namespace forms
