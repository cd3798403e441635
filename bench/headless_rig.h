#pragma once

// An example selected and started in the window's logic without a window, as
// vantelo-sim runs it, on drawing surfaces of the benchmark's choice.

#include <array>

#include "headless/headless_run.h"

namespace vantelo {

template <typename Picture>
class Rig {
 public:
  explicit Rig(int example) : example_(example) { Restart(); }
  void Restart() {
    run_.Select(example_);
    run_.Start();
  }
  FormR& Form() { return run_.Form(); }
  bool Failed() const { return !c_.Messages.Messages().empty(); }

 private:
  int example_;
  std::array<Picture, 3> pictures_;
  HeadlessControls c_{pictures_[0], pictures_[1], pictures_[2]};
  HeadlessRun run_{c_};
};

}  // namespace vantelo
