#include "platform/contrast.h"

#include <algorithm>
#include <cmath>

namespace vantelo {
namespace {

double Linear(int channel) {
  const double s = channel / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

// `c` moved the fraction t (0..1) of the way to `target`.
Colour Toward(Colour c, Colour target, double t) {
  const auto mix = [t](int from, int to) {
    return static_cast<int>(std::lround(from + (to - from) * t));
  };
  return RGB(mix(RedOf(c), RedOf(target)), mix(GreenOf(c), GreenOf(target)),
             mix(BlueOf(c), BlueOf(target)));
}

}  // namespace

double RelativeLuminance(Colour c) {
  return 0.2126 * Linear(RedOf(c)) + 0.7152 * Linear(GreenOf(c)) + 0.0722 * Linear(BlueOf(c));
}

double ContrastRatio(Colour a, Colour b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour WithContrast(Colour c, Colour background, double ratio) {
  if (ContrastRatio(c, background) >= ratio) {
    return c;
  }
  // Toward black where black stands out more than white, else toward white.
  const Colour target =
      ContrastRatio(RGB(0, 0, 0), background) >= ContrastRatio(RGB(255, 255, 255), background)
          ? RGB(0, 0, 0)
          : RGB(255, 255, 255);
  // The contrast grows with t: the least t that is enough, to 1/256.
  double low = 0;
  double high = 1;
  while (high - low > 1.0 / 256) {
    const double t = (low + high) / 2;
    (ContrastRatio(Toward(c, target, t), background) >= ratio ? high : low) = t;
  }
  return Toward(c, target, high);
}

}  // namespace vantelo
