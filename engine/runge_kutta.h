#pragma once

#include "engine/model_record.h"
#include "engine/window_controls.h"

namespace vantelo {

// One classical fourth-order Runge-Kutta step of H over Y(1..20), then the
// drawing of the new state. A floating-point fault or a bad index abandons
// the step where it happens and propagates to the caller.
void RungeKuttaStep(Dadeza& m, Controls& ui);

}  // namespace vantelo
