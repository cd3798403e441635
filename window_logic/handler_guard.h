#pragma once

#include <functional>

#include "platform/control_interfaces.h"

namespace vantelo {

// Runs one handler of the window's logic as every owner of a FormR does:
// whatever it throws (a run-time error, a lack of memory, anything else) is
// shown in a message box titled "Vantelo", and the program goes on. Nothing
// may escape into an event loop, which cannot carry an exception.
void RunHandler(MessageBox& messages, const std::function<void()>& handler);

}  // namespace vantelo
