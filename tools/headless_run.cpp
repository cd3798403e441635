/*
 * Drives the window's logic (form_) on headless controls. Every event handler runs through Handle,
 * which shows a RuntimeError in the message box the way the window does and then lets the run go
 * on. The constructor connects Slider1 and loads the form. Select plays a list click, and Advance
 * plays a step press or a timer tick.
 */
#include "tools/headless_run.h"

#include "platform/errors.h"

namespace vantelo {

HeadlessRun::HeadlessRun(Surface& picture1, Surface& picture2, Surface& picture3)
    : c_(picture1, picture2, picture3) {
  c_.Slider1.OnChange([this] { Handle([this] { form_.Slider1_Change(); }); });
  Handle([this] { form_.Form_Load(); });
}

void HeadlessRun::Handle(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const RuntimeError& error) {
    c_.Messages.Show(QStringLiteral("Ошибка выполнения: ") + QString::fromUtf8(error.what()),
                     QStringLiteral("Vantelo"));
  }
}

TextBox& HeadlessRun::Box(const QString& name) {
  // Any name other than Text3, Text4 or Text5 falls through to Text6.
  return name == QStringLiteral("Text3")   ? c_.ui.Text3
         : name == QStringLiteral("Text4") ? c_.ui.Text4
         : name == QStringLiteral("Text5") ? c_.ui.Text5
                                           : c_.ui.Text6;
}

void HeadlessRun::Select(int example) {
  c_.List1.Select(example);
  Handle([this] { form_.List1_Click(); });
}

bool HeadlessRun::Advance(bool steps) {
  if (steps) {
    Handle([this] { form_.Command7_Click(); });
    return true;
  }
  // A ticking run has ended once Timer2 is disabled, so no tick is played.
  if (!c_.Timer2.Enabled()) {
    return false;
  }
  Handle([this] { form_.Timer2_Timer(); });
  return true;
}

}  // namespace vantelo
