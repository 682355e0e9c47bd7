#include "forms/color.h"

#include <QGuiApplication>
#include <QPalette>


namespace forms {

namespace {

// The palette role of a system colour's number; Window for those without one.
QPalette::ColorRole roleOf(int index) {
  switch (index) {
    case 5: return QPalette::Base;              // window background
    case 8: return QPalette::Text;              // window text
    case 13: return QPalette::Highlight;        // selection
    case 14: return QPalette::HighlightedText;  // selected text
    case 15: return QPalette::Button;           // button face
    case 16: return QPalette::Dark;             // button shadow
    case 18: return QPalette::ButtonText;       // button text
    case 20: return QPalette::Light;            // button highlight
    default: return QPalette::Window;
  }
}

}  // namespace

QColor ToQColor(std::int32_t colorValue) {
  if (colorValue < 0) {
    const QPalette::ColorRole role = roleOf(colorValue & 0xFF);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      // Without a desktop: the usual light scheme.
      if (role == QPalette::Base || role == QPalette::Light || role == QPalette::HighlightedText) return Qt::white;
      if (role == QPalette::Text || role == QPalette::ButtonText) return Qt::black;
      return Qt::lightGray;
    }
    return QGuiApplication::palette().color(role);
  }
  return QColor(colorValue & 0xFF, (colorValue >> 8) & 0xFF, (colorValue >> 16) & 0xFF);
}

std::int32_t ToColorValue(const QColor& color) noexcept {
  return RGB(color.red(), color.green(), color.blue());
}

}  // namespace forms
