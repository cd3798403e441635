#pragma once

#include "engine/model_record.h"

namespace vantelo {

// The right-hand side of the equations of motion: forces and moments of the
// current example from the state in Y, and from them DY(1..20).
void EvaluateForces(Dadeza& m);

}  // namespace vantelo
