#pragma once

#include <functional>

#include "engine/window_controls.h"

namespace vantelo {

// The error trap of every start routine: a run-time error anywhere in the
// routine (a box that does not hold a number, a floating-point fault, a bad
// index) ends it with "enter the data correctly". What was assigned before
// the failing statement stays assigned; the timer is left as it was, since
// switching it on is the routine's last act.
void RunWithStartTrap(Controls& ui, const std::function<void()>& routine);

}  // namespace vantelo
