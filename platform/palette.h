#pragma once

// The colours of every picture, in one place. The model draws with these and
// erases by drawing again in EraseColour, so a figure and its erasing must
// name the same colour.

#include <cstdint>

namespace vantelo {

// A 24-bit colour packed as red + 256 * green + 65536 * blue.
using Colour = std::uint32_t;

constexpr Colour RGB(int red, int green, int blue) {
  return static_cast<Colour>(red) | static_cast<Colour>(green) << 8 |
         static_cast<Colour>(blue) << 16;
}
constexpr int RedOf(Colour c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Colour c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(Colour c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

// The background of every drawing surface, and the colour that erases.
inline constexpr Colour EraseColour = RGB(250, 250, 250);

inline constexpr Colour Red = RGB(250, 0, 0);
inline constexpr Colour Green = RGB(0, 250, 0);
inline constexpr Colour Blue = RGB(0, 0, 250);
// The colour value 1: practically black, for grids, schemes, chutes and traces.
inline constexpr Colour Colour1 = 1;
// The light grey of the grid's axes.
inline constexpr Colour AxisGrey = RGB(200, 200, 200);
// The water standing in the vessels of the hydraulic chain.
inline constexpr Colour WaterBlue = RGB(0, 0, 200);

}  // namespace vantelo
