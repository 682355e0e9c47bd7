#pragma once
// Module1: blends two picture boxes into a third, pixel by pixel and channel
// by channel, over the first source's client area.

#include "forms/object.h"

#include <cstdint>

namespace Module1 {

// The parts of a colour value 0x00BBGGRR.
struct ColorParts {
  std::int32_t Red = 0;    // bits 0 to 7
  std::int32_t Green = 0;  // bits 8 to 15
  std::int32_t Blue = 0;   // bits 16 to 31, signed: -1 for the value -1
};

// Takes a colour value apart into its red, green and blue parts.
ColorParts SplitColor(std::int32_t color);

// The average of two channels, rounded to the nearest whole number with a half
// going to the even one, as a signed 16-bit integer.
std::int16_t ChannelAverage(std::int32_t first, std::int32_t second);

// Switches the three boxes to pixels and, for every pixel of the first
// source's client area, draws into the destination the channel average of
// that pixel in both sources. Every member is reached by name at every use.
void BlendBoxes(forms::Object& firstSource, forms::Object& secondSource, forms::Object& destination);

}  // namespace Module1
