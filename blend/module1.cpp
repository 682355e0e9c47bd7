/*
 * Averages two images channel by channel through objects reached by member name. BlendBoxes puts
 * all three in pixel units, reads each pair of pixels through the sources' device contexts, splits
 * and averages them, and draws the recombined colour with PSet. SplitColor and ChannelAverage wrap
 * the same inline helpers, so they give the results the loop uses.
 */
#include "blend/module1.h"

#include "forms/color.h"
#include "forms/device_context.h"
#include "forms/error.h"
#include "forms/rounding.h"

#include <limits>

namespace Module1 {

namespace {

// Floor of a quotient taken in double precision, as a 32-bit integer.
std::int32_t floorQuotient(std::int32_t dividend, double divisor) {
  return forms::FloorToInt32(dividend / divisor);
}

[[noreturn, gnu::cold, gnu::noinline]] void overflow16(double value) {
  throw forms::Error(QStringLiteral("Desbordamiento al convertir %1 en un entero de 16 bits.").arg(value));
}

// Rounds to the nearest 16-bit integer, a half going to the even neighbour;
// a value out of range is an overflow.
[[gnu::always_inline]] inline std::int16_t toInt16(double value) {
  const double rounded = forms::RoundHalfEven(value);
  // Tests the rounded value, so 32767.4 passes and 32767.5, which rounds to 32768, does not; the
  // negated form also catches NaN.
  if (!(rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max()))
      [[unlikely]] {
    overflow16(value);
  }
  return static_cast<std::int16_t>(rounded);
}

// Floor instead of truncation keeps Red and Green within 0 to 255 for negative colours: -1 gives
// Blue -1, rest 65535, Green 255, Red 255.
[[gnu::always_inline]] inline ColorParts split(std::int32_t color) {
  ColorParts parts;
  parts.Blue = floorQuotient(color, 65536.0);
  const std::int32_t rest = color - parts.Blue * 65536;
  parts.Green = floorQuotient(rest, 256.0);
  parts.Red = rest - parts.Green * 256;
  return parts;
}

// The sum is formed in 32 bits and must fit, as it does for parts from split. 1 and 2 give 1.5,
// hence 2; 2 and 3 give 2.5, hence also 2.
[[gnu::always_inline]] inline std::int16_t average(std::int32_t first, std::int32_t second) {
  return toInt16((first + second) / 2.0);
}

}  // namespace

ColorParts SplitColor(std::int32_t color) { return split(color); }

std::int16_t ChannelAverage(std::int32_t first, std::int32_t second) { return average(first, second); }

void BlendBoxes(forms::Object& firstSource, forms::Object& secondSource, forms::Object& destination) {
  const forms::Value pixels{std::int32_t{3}};
  // Must precede the size reads: in twips a 96-pixel Canvas reports 1440, and the loops would
  // count twips.
  forms::SetMember(firstSource, "ScaleMode", pixels);
  forms::SetMember(secondSource, "ScaleMode", pixels);
  forms::SetMember(destination, "ScaleMode", pixels);

  // Read once, while the width is read again for each row; a height of 0 gives lastRow -1 and
  // draws nothing.
  const std::int32_t lastRow = forms::ToInt32(forms::GetMember(firstSource, "ScaleHeight"), "ScaleHeight") - 1;
  for (std::int32_t y = 0; y <= lastRow; ++y) {
    const std::int32_t lastColumn = forms::ToInt32(forms::GetMember(firstSource, "ScaleWidth"), "ScaleWidth") - 1;
    for (std::int32_t x = 0; x <= lastColumn; ++x) {
      const ColorParts first = split(forms::GetPixel(forms::ToInt32(forms::GetMember(firstSource, "hdc"), "hdc"), x, y));
      const ColorParts second = split(forms::GetPixel(forms::ToInt32(forms::GetMember(secondSource, "hdc"), "hdc"), x, y));
      const std::int16_t red = average(first.Red, second.Red);
      const std::int16_t green = average(first.Green, second.Green);
      const std::int16_t blue = average(first.Blue, second.Blue);
      const std::int32_t color = forms::RGB(red, green, blue);
      forms::CallMember(destination, "PSet", {forms::Value(x), forms::Value(y), forms::Value(color)});
    }
  }
}

}  // namespace Module1
