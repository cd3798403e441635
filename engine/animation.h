#pragma once

#include "engine/model_record.h"
#include "engine/window_controls.h"

namespace vantelo {

// Brings the picture of the running integrated example up to date after a
// step: erases the moving figures at their old places, draws them at the new
// ones, adds a point to each trace, shows the readouts and stops the run when
// the example's end condition is met.
void DrawStep(Dadeza& m, Controls& ui);

}  // namespace vantelo
