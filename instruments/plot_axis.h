#pragma once

// The grid of a plot's axis: round steps (1, 2 or 5 times a power of ten),
// about six lines over the span shown, each labelled in the window's number
// form with just the digits that tell it from its neighbours, at any zoom.

#include <QString>
#include <vector>

namespace vantelo {

struct AxisTick {
  double value;
  QString label;
};

// The lines between `low` and `high` (low < high), in increasing order.
std::vector<AxisTick> AxisTicks(double low, double high);

// The narrowest span a view about `centre` may be zoomed to: narrower, the
// labels of neighbouring lines would need more digits than a double holds.
double MinimumSpan(double centre);

}  // namespace vantelo
