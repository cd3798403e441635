#pragma once

// The figures every integrated example draws after a step, in blocks that an
// example's own drawing puts together with its own figures in between: the
// marks of bodies 1 and 2, the ball of radius RB round body 1, body 2's
// force and velocity arrows and its track or kept trajectory. Each block
// erases or draws through the checked pen, so that a coordinate too large
// for the surface faults where it would on screen.

#include "engine/model_record.h"
#include "engine/pen.h"
#include "engine/window_controls.h"

namespace vantelo {

// What the erasing covered round the old places of bodies 1, 2 and 3, so
// that their kept trajectories can be mended.
struct Erased {
  ErasedAround body1, body2, body3;
};

// The marks of bodies 1 and 2 and the ball round body 1 at their old places,
// drawn over in the background colour.
void EraseBodies(Dadeza& m, Pen& pen, Erased& erased);
// Body 2's track of the last step (when it keeps no trajectory) and its
// arrows at the old place, drawn over in the background colour.
void EraseBody2(Dadeza& m, Pen& pen, Erased& erased);
// The drawn positions of bodies 1 and 2 and the arrow tips from the new
// state. Body 3 is moved only by the examples that draw it.
void MoveDrawnPositions(Dadeza& m);
// The marks of bodies 1 and 2 and the ball round body 1 at their new places.
void DrawBodies(Dadeza& m, Pen& pen);
// Body 2's kept trajectory, mended where `erased` crossed it, and its arrows.
void DrawBody2(Dadeza& m, Pen& pen, const Erased& erased);

// The whole picture of a step for an example with no figures of its own.
void DrawCommonFigures(Dadeza& m, Controls& ui);

// The grid of the integrated examples' surface, 10 by 10 units from -5 to 5,
// with its axes; the surface's scale is set to it.
void DrawGrid(Surface& picture);

}  // namespace vantelo
