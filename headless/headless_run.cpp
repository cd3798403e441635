/*
 * Runs the window's logic (form_) over headless controls. Each handler goes through RunHandler
 * with the recording message box, as the window's catch-all does. Begin selects an entry, fills
 * the boxes, moves the slider and starts the run. Go then repeats Advance until it reaches the
 * count or the timer has been disabled.
 */
#include "headless/headless_run.h"

#include "window_logic/handler_guard.h"

namespace vantelo {

HeadlessRun::HeadlessRun(HeadlessControls& controls) : c_(controls), form_(controls.ui) {
  // Wired before Form_Load, so from here on every slider move, Begin's included, runs
  // Slider1_Change through Handle.
  c_.Slider1.OnChange([this] { Handle([this] { form_.Slider1_Change(); }); });
  Handle([this] { form_.Form_Load(); });
}

void HeadlessRun::Handle(const std::function<void()>& handler) {
  RunHandler(c_.Messages, handler);
}

TextBox& HeadlessRun::Box(const QString& name) {
  // Any name other than Text3, Text4 or Text5 gives Text6.
  return name == QStringLiteral("Text3")   ? c_.ui.Text3
         : name == QStringLiteral("Text4") ? c_.ui.Text4
         : name == QStringLiteral("Text5") ? c_.ui.Text5
                                           : c_.ui.Text6;
}

void HeadlessRun::Select(int example) {
  c_.List1.Select(example);
  Handle([this] { form_.List1_Click(); });
}

void HeadlessRun::Start() {
  Handle([this] { form_.Command3_Click(); });
}

void HeadlessRun::Begin(const RunSetup& setup) {
  if (setup.select) {
    Select(setup.example);
  }
  for (const auto& [box, text] : setup.boxes) {
    Box(box).SetText(text);
  }
  // SetValue calls the change handler only when the position differs, so setting the current value
  // runs no handler.
  if (setup.slider) {
    c_.Slider1.SetValue(*setup.slider);
  }
  Start();
}

bool HeadlessRun::Advance(bool steps) {
  if (steps) {
    Handle([this] { form_.Command7_Click(); });
    return true;
  }
  // A ticking run is over once the timer is disabled; step mode does not look at the timer.
  if (!c_.Timer2.Enabled()) {
    return false;
  }
  Handle([this] { form_.Timer2_Timer(); });
  return true;
}

long HeadlessRun::Go(long count, bool steps, const std::function<void(long)>& afterEach) {
  long done = 0;
  while (done < count && Advance(steps)) {
    ++done;
    if (afterEach) {
      afterEach(done);
    }
  }
  return done;
}

}  // namespace vantelo
