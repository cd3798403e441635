#pragma once

#include <gtest/gtest.h>

#include <QLocale>

#include "headless/headless_run.h"
#include "tests/support/recorded_controls.h"

namespace vantelo {

// The window's logic after start-up, headless, in a locale with a decimal
// comma so that a number typed with a point is wrong.
class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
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

  RecordedControls c;
  HeadlessRun run{c};
  FormR& form = run.Form();
  Dadeza& m = form.Model();
};

}  // namespace vantelo
