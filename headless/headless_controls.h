#pragma once

// A full set of the main window's controls without a window. The drawing
// surfaces are the owner's, or blank ones that keep no pixels.

#include "engine/window_controls.h"
#include "headless/memory_controls.h"

namespace vantelo {

struct HeadlessControls {
  HeadlessControls() : HeadlessControls(blank1, blank2, blank3) {}
  HeadlessControls(Surface& picture1, Surface& picture2, Surface& picture3)
      : HeadlessControls(picture1, picture2, picture3, Sleeper) {}
  // With a pause of the owner's, to see the pauses a run makes.
  HeadlessControls(Surface& picture1, Surface& picture2, Surface& picture3, Pause& sleeper)
      : ui{Text2,   Text3,  Text4,    Text5,    Text6,    Label4,   List1,
           Slider1, Timer2, picture1, picture2, picture3, Messages, sleeper} {}
  HeadlessControls(const HeadlessControls&) = delete;
  HeadlessControls& operator=(const HeadlessControls&) = delete;

  MemoryTextBox Text2{QStringLiteral("Text2")};
  MemoryTextBox Text3{QStringLiteral("Text3")};
  MemoryTextBox Text4{QStringLiteral("Text4")};
  MemoryTextBox Text5{QStringLiteral("Text5")};
  MemoryTextBox Text6{QStringLiteral("Text6")};
  MemoryTextBox Label4{QStringLiteral("начальная скорость")};
  MemoryListBox List1;
  MemorySlider Slider1{50};
  MemoryTimer Timer2;
  NullSurface blank1, blank2, blank3;
  RecordingMessageBox Messages;
  NoPause Sleeper;
  Controls ui;
};

}  // namespace vantelo
