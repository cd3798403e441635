#pragma once

// How far a colour stands out from another, as the web's accessibility
// guidelines measure it: 4.5 : 1 for text, 3 : 1 for lines and shapes.

#include "platform/palette.h"

namespace vantelo {

// The contrast text needs, and lines and figures.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kFigureContrast = 3.0;

// 0 for black to 1 for white, by the eye's sensitivity to each primary.
double RelativeLuminance(Colour c);

// From 1 (the same) to 21 (black on white), whichever is lighter.
double ContrastRatio(Colour a, Colour b);

// `c` itself when it stands out `ratio` times from `background`; else the
// colour of the same hue nearest to it that does: darker on a light
// background, lighter on a dark one (black or white at the most).
Colour WithContrast(Colour c, Colour background, double ratio);

}  // namespace vantelo
