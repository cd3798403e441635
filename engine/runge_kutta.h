#pragma once

#include "engine/controls.h"
#include "engine/dadeza.h"

namespace vantelo {

// The right-hand side of the equations of motion: forces and moments of the
// current example from the state in Y, and from them DY(1..20).
void EvaluateForces(Dadeza& m);

// One classical fourth-order Runge-Kutta step of H over Y(1..20), then the
// drawing of the new state. A floating-point fault or a bad index abandons
// the step where it happens and propagates to the caller.
void RungeKuttaStep(Dadeza& m, Controls& ui);

}  // namespace vantelo
