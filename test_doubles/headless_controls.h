#pragma once

// A full set of controls without a window, for the headless runner, the
// benchmarks and the tests. The drawing surfaces record what is drawn unless
// the owner hands in surfaces of its own.

#include "engine/window_controls.h"
#include "test_doubles/memory_controls.h"

namespace vantelo {

struct HeadlessControls {
  HeadlessControls() : HeadlessControls(recorded1, recorded2, recorded3) {}
  HeadlessControls(Surface& picture1, Surface& picture2, Surface& picture3)
      : ui{Text2,   Text3,  Text4,    Text5,    Text6,    Label4,   List1,
           Slider1, Timer2, picture1, picture2, picture3, Messages, Sleeper} {}

  MemoryTextBox Text2{QStringLiteral("Text2")};
  MemoryTextBox Text3{QStringLiteral("Text3")};
  MemoryTextBox Text4{QStringLiteral("Text4")};
  MemoryTextBox Text5{QStringLiteral("Text5")};
  MemoryTextBox Text6{QStringLiteral("Text6")};
  MemoryTextBox Label4{QStringLiteral("начальная скорость")};
  MemoryListBox List1;
  MemorySlider Slider1{50};
  MemoryTimer Timer2;
  RecordingSurface recorded1, recorded2, recorded3;
  RecordingMessageBox Messages;
  NoPause Sleeper;
  Controls ui;
};

}  // namespace vantelo
