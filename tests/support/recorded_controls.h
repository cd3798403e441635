#pragma once

// The headless controls with drawing surfaces that record each primitive.

#include "headless/headless_controls.h"
#include "tests/support/recording_surface.h"

namespace vantelo {

struct RecordedSurfaces {
  RecordingSurface recorded1, recorded2, recorded3;
};

struct RecordedControls : RecordedSurfaces, HeadlessControls {
  RecordedControls() : HeadlessControls(recorded1, recorded2, recorded3) {}
  explicit RecordedControls(Pause& sleeper)
      : HeadlessControls(recorded1, recorded2, recorded3, sleeper) {}
};

}  // namespace vantelo
