#pragma once

#include "platform/checked.h"
#include "platform/control_interfaces.h"
#include "platform/number_text.h"

namespace vantelo {

// A value shown in a readout box ("T=", "L=") in the general number form.
inline void ShowReadout(TextBox& box, Real value) {
  box.SetText(NumToText(value.value()));
}

}  // namespace vantelo
