#pragma once
// Rounding of doubles to whole numbers without calls into the maths library:
// the blend rounds several times for every pixel.

#include <cstdint>

namespace forms {

// The greatest whole number not above `value`, for values within the range of
// a 32-bit integer.
inline std::int32_t FloorToInt32(double value) noexcept {
  const auto truncated = static_cast<std::int32_t>(value);
  return truncated - (value < static_cast<double>(truncated) ? 1 : 0);
}

// The nearest whole number, a value exactly halfway going to the even
// neighbour. Adding and taking away 1.5 * 2^52 leaves no fraction bits, and
// the default rounding mode of the processor rounds halves to even.
inline double RoundHalfEven(double value) noexcept {
  constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52
  if (!(value > -kShift / 3 && value < kShift / 3)) return value;  // already whole (or not a number)
  return (value + kShift) - kShift;  // not folded away: the compiler keeps IEEE arithmetic
}

}  // namespace forms
