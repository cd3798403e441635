#pragma once

// The start routines of the integrated examples. Each one puts the model into
// its example's initial state, reads the user's values from the boxes and
// switches the timer on as its last act. Any run-time error on the way ends
// the routine with "enter the data correctly", leaving the timer as it was.

#include "engine/model_record.h"
#include "engine/window_controls.h"

namespace vantelo {

void StartZeno(Dadeza& m, Controls& ui);             // example 0
void StartEngine(Dadeza& m, Controls& ui);           // example 1
void StartMars(Dadeza& m, Controls& ui);             // example 2
void StartProjectile(Dadeza& m, Controls& ui);       // example 3
void StartBrachistochrone(Dadeza& m, Controls& ui);  // example 4, draws both chutes
void StartImpact(Dadeza& m, Controls& ui);           // example 7
void StartCrank(Dadeza& m, Controls& ui);            // example 8

// The numbers without an example say so in the description box. Number 9
// first loads the constants of an electron; nothing else changes.
void ShowNoExample(Dadeza& m, Controls& ui);

}  // namespace vantelo
