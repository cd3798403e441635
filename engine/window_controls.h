#pragma once

#include "platform/control_interfaces.h"
#include "platform/pause.h"

namespace vantelo {

// The controls of the main window that the model code reads and writes, by
// the names the window gives them. The owner (the window, the headless runner,
// a test) keeps the objects alive for as long as the model runs.
struct Controls {
  TextBox& Text2;   // description, and the truck's decision log
  TextBox& Text3;   // number of the example
  TextBox& Text4;   // "Alfa0"
  TextBox& Text5;   // "T="
  TextBox& Text6;   // "L="
  TextBox& Label4;  // caption showing the current V0
  ListBox& List1;
  Slider& Slider1;
  Timer& Timer2;
  Surface& Picture1;  // integrated examples
  Surface& Picture2;  // truck
  Surface& Picture3;  // analog chains
  MessageBox& Messages;
  Pause& Sleeper;
};

}  // namespace vantelo
