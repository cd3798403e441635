#include "instruments/plot_axis.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/number_text.h"
#include "platform/round_step.h"

namespace vantelo {

std::vector<AxisTick> AxisTicks(double low, double high) {
  std::vector<AxisTick> ticks;
  if (!(low < high) || !std::isfinite(high - low)) {
    return ticks;
  }
  const double step = RoundStep((high - low) / 6);
  // As many significant digits as the largest label has above the step's
  // own last digit: every label then differs from its neighbours. Whole
  // numbers below a million are written out (10, not 1E+01), larger ones in
  // the exponent form.
  const double largest = std::max(std::fabs(low), std::fabs(high));
  const int magnitude = static_cast<int>(std::floor(std::log10(largest)));
  const int digits = std::max(magnitude - static_cast<int>(std::floor(std::log10(step))) + 1,
                              std::min(magnitude + 1, 6));
  const auto first = static_cast<long long>(std::ceil(low / step));
  const auto last = static_cast<long long>(std::floor(high / step));
  for (long long k = first; k <= last; ++k) {
    const double value = static_cast<double>(k) * step;
    ticks.push_back({value, NumToText(k == 0 ? 0.0 : value, std::clamp(digits, 1, 15))});
  }
  return ticks;
}

double MinimumSpan(double centre) {
  return std::max(std::fabs(centre) * 1e-10, DBL_MIN * 1e10);
}

}  // namespace vantelo
