#include "forms/color.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace forms {

std::int32_t RGB(std::int32_t red, std::int32_t green, std::int32_t blue) noexcept {
  const auto channel = [](std::int32_t value) { return std::clamp(value, 0, 255); };
  return channel(red) + 256 * channel(green) + 65536 * channel(blue);
}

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
