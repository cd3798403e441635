/*
 * Sets the slider's position and calls the change handler only on a real change.
 */
#include "headless/memory_controls.h"

namespace vantelo {

void MemorySlider::SetValue(int position) {
  if (position == value_) {
    return;
  }
  value_ = position;
  if (handler_) {
    handler_();
  }
}

}  // namespace vantelo
