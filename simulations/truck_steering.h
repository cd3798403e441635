#pragma once

// Example 6: a truck on a 100 m by 100 m field crossed by a road along
// x = 50 m. Once per step a fixed list of rules decides the steering angle,
// the truck moves one step as a two-axle vehicle with a steered front axle,
// leaves a circle on its trail and writes its rule and angle to the log in
// Text2 whenever they change. The run ends when the truck leaves the field
// through its lower edge.
//
// Headings are whole degrees, 0 towards +x and 90 towards -y; a truck with
// heading A moves along (cos A, -sin A). Degrees and radians are converted
// with 3.14 both ways.

#include "engine/model_record.h"
#include "engine/window_controls.h"
#include "simulations/form_fields.h"

namespace vantelo {

// The field, the road and the scale labels, drawn when the example is selected.
void DrawTruckScene(Controls& ui);

// Starts the timer, then reads the heading (Text4) and the position (Text5,
// Text6) and empties the log. A box that does not convert ends it with the
// start routines' message; the timer is already running by then.
void StartTruck(Dadeza& m, FormFields& f, Controls& ui);

// One decision, one move, the trail, the log, a pause of 50 ms, and the end
// of the run once the truck is below the field.
void StepTruck(Dadeza& m, FormFields& f, Controls& ui);

}  // namespace vantelo
