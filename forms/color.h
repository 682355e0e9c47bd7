#pragma once
// Colour values 0x00BBGGRR, the colour composition, and system colours.

#include <QColor>

#include <cstdint>

namespace forms {

// The colour value of three channels: red + 256 * green + 65536 * blue.
// A channel below 0 counts as 0 and one above 255 as 255, so the result is
// always a colour.
inline std::int32_t RGB(std::int32_t red, std::int32_t green, std::int32_t blue) noexcept {
  const auto channel = [](std::int32_t value) { return value < 0 ? 0 : value > 255 ? 255 : value; };
  return channel(red) + 256 * channel(green) + 65536 * channel(blue);
}

// System colours: the top bit set and the colour's number in the low byte.
constexpr std::int32_t kSystemWindowBackground = static_cast<std::int32_t>(0x80000005u);
constexpr std::int32_t kSystemWindowText = static_cast<std::int32_t>(0x80000008u);

// The colour that a colour value shows: a colour value as it is, a system
// colour from the matching role of the application's palette (window
// background, window text, button face...), or from a plain light scheme
// where there is no application with a palette.
QColor ToQColor(std::int32_t colorValue);
std::int32_t ToColorValue(const QColor& color) noexcept;

}  // namespace forms
