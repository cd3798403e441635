#pragma once

// An example selected and started in the window's logic without a window, as
// vantelo-sim runs it, on drawing surfaces of the benchmark's choice.

#include <array>

#include "test_doubles/headless_controls.h"
#include "window_logic/main_window_logic.h"

namespace vantelo {

template <typename Picture>
class Rig {
 public:
  explicit Rig(int example) : example_(example) {
    c_.Slider1.OnChange([this] { form_.Slider1_Change(); });
    form_.Form_Load();
    Restart();
  }
  void Restart() {
    c_.List1.Select(example_);
    form_.List1_Click();
    form_.Command3_Click();
  }
  FormR& Form() { return form_; }
  bool Failed() const { return !c_.Messages.Messages().empty(); }

 private:
  int example_;
  std::array<Picture, 3> pictures_;
  HeadlessControls c_{pictures_[0], pictures_[1], pictures_[2]};
  FormR form_{c_.ui};
};

}  // namespace vantelo
