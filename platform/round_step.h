#pragma once

#include <cmath>

namespace vantelo {

// The step of a grid or an axis: the least of 1, 2 and 5 times a power of ten
// that is not below `least`, as people read scales.
inline double RoundStep(double least) {
  const double power = std::pow(10.0, std::floor(std::log10(least)));
  for (const double m : {1.0, 2.0, 5.0}) {
    if (m * power >= least) {
      return m * power;
    }
  }
  return 10 * power;
}

}  // namespace vantelo
