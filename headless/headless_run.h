#pragma once

// The one way to run an example without a window: the window's logic on a
// set of headless controls, wired as the window wires its own (the slider's
// change handler included), every handler run through the window's
// catch-all. vantelo-sim, its sweeps, the benchmarks and the tests all set
// up and advance their runs here, so that they all run an example the same
// way.

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "headless/headless_controls.h"
#include "window_logic/main_window_logic.h"

namespace vantelo {

// What a run is told before it starts: which entry to select (or none, to
// run whatever is selected), what to type into the input boxes, where to
// move the slider; then how many timer ticks, or single steps, to make.
struct RunSetup {
  int example = 0;
  bool select = true;
  std::vector<std::pair<QString, QString>> boxes;  // Text3..Text6 by name, in order
  std::optional<int> slider;
  bool steps = false;
  long count = 100000;
};

class HeadlessRun {
 public:
  // The controls stay the caller's. Wires the slider to the form and loads
  // the form, as the window does when it opens.
  explicit HeadlessRun(HeadlessControls& controls);
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  FormR& Form() { return form_; }
  HeadlessControls& Controls() { return c_; }

  // Runs a handler of the window's logic as the window does.
  void Handle(const std::function<void()>& handler);
  // The input boxes Text3..Text6 by name.
  TextBox& Box(const QString& name);
  // Entry `example` selected by a click on the list.
  void Select(int example);
  // "начать пример" pressed.
  void Start();
  // Selection, boxes and slider as `setup` says, then "начать пример".
  void Begin(const RunSetup& setup);
  // One tick of the timer, or one press of "сделать 1 шаг " when `steps`.
  // False, doing nothing, when a ticking run has stopped.
  bool Advance(bool steps);
  // Up to `count` ticks or steps, fewer when the run stops itself;
  // `afterEach` is told how many were made after each one. Returns how
  // many were made.
  long Go(long count, bool steps, const std::function<void(long done)>& afterEach = {});

 private:
  HeadlessControls& c_;
  FormR form_;
};

}  // namespace vantelo
