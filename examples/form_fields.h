#pragma once

#include <cstdint>

namespace vantelo {

// Fields of the main window that the two self-stepping examples keep outside
// the shared model record.
struct FormFields {
  // Example 5: the variant 1..4; example 6: the truck's heading in degrees.
  std::int32_t Alfa = 0;

  // Example 6, the truck.
  double XT = 0, YT = 0;
  double Wheelbase = 0;
  double StepLen = 0;
  std::int16_t Rule = 0, RuleOld = 0;
  double Steer = 0, Decision = 0, DecisionOld = 0;
  double TurnDeg = 0, CourseDeg = 0, XT0 = 0;
};

}  // namespace vantelo
