#pragma once

#include <gtest/gtest.h>

#include <QLocale>

#include "test_doubles/headless_controls.h"
#include "window_logic/main_window_logic.h"

namespace vantelo {

// The window's logic after start-up, headless, in a locale with a decimal
// comma so that a number typed with a point is wrong.
class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    c.Slider1.OnChange([this] { form.Slider1_Change(); });
    form.Form_Load();
  }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }

  void Select(int index) {
    c.List1.Select(index);
    form.List1_Click();
  }
  // Selects an example and presses "start" with the catalogue's values.
  void Start(int index) {
    Select(index);
    form.Command3_Click();
  }
  // Timer ticks until the example stops itself, at most `limit`.
  int RunUntilStopped(int limit) {
    int ticks = 0;
    while (c.Timer2.Enabled() && ticks < limit) {
      form.Timer2_Timer();
      ++ticks;
    }
    return ticks;
  }

  HeadlessControls c;
  FormR form{c.ui};
  Dadeza& m = form.Model();
};

}  // namespace vantelo
