#pragma once

// Example 5: an electric chain (source, four resistors, three capacitors) and
// a hydraulic chain (source vessel, four pipes, three vessels) side by side on
// Picture3, advanced together by explicit Euler steps of 0.01 s. The variant
// in Alfa chooses a finite (1, 2) or endless (3, 4) source and a closed (1, 3)
// or open (2, 4) end of both chains.
//
// The example borrows members of the model record: Y, DY hold charges and
// voltages, Y0, PA water volumes and pressures, XK, YK the drawn water heights,
// K1(1) the capacitance, RB, RK the electric and hydraulic resistance, FP the
// vessels' cross-section, RH the pressure per metre of water, QE, QA the
// charge and water moved through one resistor or pipe in a step.

#include "engine/model_record.h"
#include "engine/window_controls.h"
#include "simulations/form_fields.h"

namespace vantelo {

// The static scheme, drawn when the example is selected.
void DrawAnalogScheme(Controls& ui);

// Fills the source vessel, sets the constants and the start state, reads the
// variant from Text4, starts the timer and completes the drawing of the
// variant's source and end. A bad variant ends it with the start routines'
// message, the timer left as it was and the variant not drawn.
void StartAnalog(Dadeza& m, FormFields& f, Controls& ui);

// One step: flows, new voltages and levels, the T box, the water and the traces.
void StepAnalog(Dadeza& m, FormFields& f, Controls& ui);

}  // namespace vantelo
