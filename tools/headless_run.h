#pragma once

// One run of an example as vantelo-sim makes it: the window's logic on
// controls without a window, an error that no routine traps shown as the
// window shows it, and the program going on. The single run and every run of
// a sweep go through here, so that both run the example the same way.

#include <QString>
#include <functional>

#include "test_doubles/headless_controls.h"
#include "window_logic/main_window_logic.h"

namespace vantelo {

class HeadlessRun {
 public:
  // The surfaces stay the caller's; the form is loaded.
  HeadlessRun(Surface& picture1, Surface& picture2, Surface& picture3);
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  FormR& Form() { return form_; }
  HeadlessControls& Controls() { return c_; }

  // Runs a handler of the window's logic as the window does.
  void Handle(const std::function<void()>& handler);
  // Text3..Text6 by name.
  TextBox& Box(const QString& name);
  // Entry `example` selected by a click on the list.
  void Select(int example);
  // One tick of the timer, or one press of "сделать 1 шаг " when `steps`.
  // False, doing nothing, when a ticking run has stopped.
  bool Advance(bool steps);

 private:
  HeadlessControls c_;
  FormR form_{c_.ui};
};

}  // namespace vantelo
