#pragma once
// Layout units: places and sizes are given in twips, 15 to a screen pixel.
// A part of a pixel is cut off, so 1475 twips make 98 pixels.

namespace forms {

constexpr int kTwipsToPixel = 15;

constexpr int TwipsToPixels(int twips) noexcept { return twips / kTwipsToPixel; }

}  // namespace forms
