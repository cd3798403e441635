#pragma once

#include <cstdint>

#include "platform/checked.h"

namespace vantelo {

// Fields of the main window that the two self-stepping examples keep outside
// the shared model record. The truck's values are checked reals, so a step that
// would overflow or divide by zero is abandoned at that statement.
struct FormFields {
  // Example 5: the variant 1..4; example 6: the truck's heading in degrees.
  std::int32_t Alfa = 0;

  // Example 6, the truck.
  Real XT, YT;
  Real Wheelbase;
  Real StepLen;
  std::int16_t Rule = 0, RuleOld = 0;
  Real Steer, Decision, DecisionOld;
  Real TurnDeg, CourseDeg, XT0;
};

}  // namespace vantelo
