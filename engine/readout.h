#pragma once

#include "platform/checked.h"
#include "platform/control_interfaces.h"

namespace vantelo {

// A value shown in a readout box ("T=", "L="); the box writes it in the
// general number form when it is read or shown.
inline void ShowReadout(TextBox& box, Real value) {
  box.SetNumber(value.value());
}

}  // namespace vantelo
