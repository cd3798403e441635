#pragma once

// The parts of the picture that only examples 1, 4 and 8 draw, called from
// fixed points of the common frame in DrawStep.

#include "engine/model_record.h"
#include "engine/window_controls.h"

namespace vantelo {

// Example 1: moves the motor and its rotor, adds the four force traces.
// Runs after the drawn positions are updated, before the common figures.
void DrawMotor(Dadeza& m, Controls& ui);

// Example 4: erases the ball on the curve at its old place, noting in
// `erased` what it covered there, and takes its new place.
void EraseChuteBall(Dadeza& m, Controls& ui, ErasedAround& erased);
// Example 4: draws the ball on the curve and mends its track where `erased`
// crossed it, turns its velocity onto a newly entered chord, plots both
// speeds, shows the readouts and ends the race.
void DrawChuteBall(Dadeza& m, Controls& ui, const ErasedAround& erased);

// Example 8: erases piston, crank, rod and the pin force, and takes the new
// crank position.
void EraseCrank(Dadeza& m, Controls& ui);
// Example 8: draws the mechanism, the pin force and the traces.
void DrawCrank(Dadeza& m, Controls& ui);

}  // namespace vantelo
