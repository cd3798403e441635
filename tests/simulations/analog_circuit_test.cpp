/*
 * Drives example 5 headless under a Russian locale and checks its drawing, its numbers and its
 * messages. The fixture builds recording controls, a HeadlessRun on them and references into its
 * form, model and fields. Start writes a variant into Text4 and calls the example's start, which
 * reads the variant from there. The tests cover the scheme drawn by showDefaults, the first steps
 * by timer tick and by Command7_Click, the values each variant settles at, how the variant text is
 * rounded and drawn, and what a bad variant or a step before any start leaves behind.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "headless/headless_run.h"
#include "simulations/example.h"
#include "tests/support/recorded_controls.h"

namespace vantelo {
namespace {

class AnalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A comma is the decimal mark here, so readouts are checked as "0,01" and variants are written
    // as "2,5".
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m.ExampleNo = 5;
  }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }

  void Start(const char* variant) {
    c.Text4.SetText(QString::fromUtf8(variant));
    FindExample(5).start(m, f, c.ui);
  }

  // Members are initialised in this order: run needs c, and form, m and f are references into run,
  // so they must stay below it.
  RecordedControls c;
  HeadlessRun run{c};
  FormR& form = run.Form();
  Dadeza& m = form.Model();
  FormFields& f = form.Fields();
  RecordingSurface& picture = c.recorded3;
};

TEST_F(AnalogTest, SchemeIsDrawnElementByElement) {
  const QStringList expected = {
      "position 0 0", "size 688 410", "clear", "scale 0 400 688 -10",
      // hydraulic chain
      "line 0 190 650 190 #010000", "line 100 390 100 200 #010000", "line 100 200 200 200 #010000",
      "line 200 390 200 200 #010000", "line 250 390 250 200 #010000",
      "line 250 200 350 200 #010000", "line 350 390 350 200 #010000",
      "line 400 390 400 200 #010000", "line 400 200 500 200 #010000",
      "line 500 390 500 200 #010000", "line 550 390 550 200 #010000",
      "line 550 200 650 200 #010000", "at 110 395", "print h(0)=10 м",
      // electric chain
      "line 0 0 650 0 #010000", "line 100 170 100 100 #010000", "line 100 70 100 0 #010000",
      "circle 100 95 5 #010000", "circle 100 75 5 #010000", "at 110 90", "print U(0)=10 В",
      "line 225 170 225 90 #010000", "line 225 80 225 0 #010000", "line 200 90 250 90 #fa0000",
      "line 200 80 250 80 #fa0000", "line 375 170 375 90 #010000", "line 375 80 375 0 #010000",
      "line 350 90 400 90 #00fa00", "line 350 80 400 80 #00fa00", "line 525 170 525 90 #010000",
      "line 525 80 525 0 #010000", "line 500 90 550 90 #0000fa", "line 500 80 550 80 #0000fa",
      "line 125 180 175 180 #010000", "line 125 160 175 160 #010000",
      "line 125 180 125 160 #010000", "line 175 180 175 160 #010000",
      "line 100 170 125 170 #010000", "line 175 170 275 170 #010000",
      "line 275 180 325 180 #010000", "line 275 160 325 160 #010000",
      "line 275 180 275 160 #010000", "line 325 180 325 160 #010000",
      "line 425 180 475 180 #010000", "line 425 160 475 160 #010000",
      "line 425 180 425 160 #010000", "line 475 180 475 160 #010000",
      "line 325 170 425 170 #010000", "line 475 170 575 170 #010000",
      "line 575 180 625 180 #010000", "line 575 160 625 160 #010000",
      "line 575 180 575 160 #010000", "line 625 180 625 160 #010000",
      "line 625 170 650 170 #010000"};
  // The expected calls place, size, clear and scale the surface first, then list the lines of each
  // chain with their colours and the two printed labels.
  FindExample(5).showDefaults(m, c.ui);
  EXPECT_EQ(picture.Calls(), expected);
}

TEST_F(AnalogTest, FirstTwoStepsOfTheFiniteClosedChain) {
  Start("1");
  EXPECT_TRUE(c.Timer2.Enabled());
  EXPECT_EQ(c.Timer2.Interval(), 1);
  picture.Forget();

  // After one tick DY(0) reads 9.9 and DY(1) 0.1, and Text5 shows 0,01, the H that a start sets.
  form.Timer2_Timer();
  EXPECT_DOUBLE_EQ(m.DY(0).value(), 9.9);
  EXPECT_DOUBLE_EQ(m.DY(1).value(), 0.1);
  EXPECT_EQ(m.DY(2).value(), 0);
  EXPECT_EQ(m.DY(3).value(), 0);
  EXPECT_DOUBLE_EQ(m.Y0(0).value(), 9.9);
  EXPECT_DOUBLE_EQ(m.Y0(1).value(), 0.1);
  EXPECT_EQ(c.Text5.Text(), QStringLiteral("0,01"));

  // Voltage traces, the old water erased at the heights of XK (nothing yet),
  // the new water, the level traces: 3 + 4 * 9 + 4 * 9 + 3 calls.
  const QStringList& calls = picture.Calls();
  ASSERT_EQ(calls.size(), 78);
  // The indices follow the counts above: 3 is the first erasing line, 39 = 3 + 36 is the first
  // line of new water, and 75 = 3 + 36 + 36 is the first level trace.
  EXPECT_EQ(calls[0], QStringLiteral("point 0.300000012 1.70000005 #fa0000"));
  EXPECT_EQ(calls[3], QStringLiteral("line 55 190 55 190 #fafafa"));
  EXPECT_EQ(calls[39], QStringLiteral("line 55 388 55 190 #0000c8"));
  EXPECT_EQ(calls[40], QStringLiteral("line 205 192 205 190 #0000c8"));
  EXPECT_EQ(calls[75], QStringLiteral("point 0.300000012 192 #fa0000"));

  // A single step goes on from the tick's state, so Text5 reaches 0,02 and DY(2) turns non-zero at
  // 0.001.
  form.Command7_Click();
  EXPECT_NEAR(m.DY(0).value(), 9.802, 1e-12);
  EXPECT_NEAR(m.DY(1).value(), 0.197, 1e-12);
  EXPECT_NEAR(m.DY(2).value(), 0.001, 1e-12);
  EXPECT_EQ(c.Text5.Text(), QStringLiteral("0,02"));
  EXPECT_TRUE(c.Messages.Messages().empty());
}

TEST_F(AnalogTest, VariantsSettleWithLevelsEqualToVoltages) {
  struct Case {
    const char* variant;
    double settled[4];  // source, capacitors and vessels 1..3
  } cases[] = {
      {"1", {2.5, 2.5, 2.5, 2.5}},
      {"2", {0, 0, 0, 0}},
      {"3", {10, 10, 10, 10}},
      {"4", {10, 7.5, 5, 2.5}},
  };
  for (const Case& k : cases) {
    // Each variant runs on its own fresh controls and run, so no state from the previous variant
    // carries over.
    HeadlessControls q;
    HeadlessRun headless{q};
    FormR& quietForm = headless.Form();
    quietForm.Model().ExampleNo = 5;
    q.Text4.SetText(QString::fromUtf8(k.variant));
    FindExample(5).start(quietForm.Model(), quietForm.Fields(), q.ui);
    const Dadeza& d = quietForm.Model();
    for (int step = 1; step <= 20000; ++step) {
      quietForm.Timer2_Timer();
      // This is checked after every tick, not only at the end: Y0(i) divided by FP stays equal to
      // DY(i) within 1e-12.
      for (int i = 1; i <= 3; ++i) {
        ASSERT_NEAR(d.Y0(i).value() / d.FP.value(), d.DY(i).value(), 1e-12)
            << "variant " << k.variant << " step " << step << " vessel " << i;
      }
    }
    for (int i = 0; i <= 3; ++i) {
      EXPECT_NEAR(d.DY(i).value(), k.settled[i], 1e-9) << k.variant << " " << i;
      EXPECT_NEAR(d.Y0(i).value(), k.settled[i], 1e-9) << k.variant << " " << i;
    }
    // The water columns as last drawn (an endless source is not redrawn).
    for (int i = 1; i <= 3; ++i) {
      // Variant 4's vessel 1 settles at 7.5, so its XK must be 150.
      EXPECT_NEAR(d.XK(i).value(), 20 * k.settled[i], 1e-7) << k.variant << " " << i;
    }
    EXPECT_TRUE(q.Messages.Messages().empty());
  }
}

TEST_F(AnalogTest, VariantIsRoundedHalfToEvenAndDrawn) {
  struct Case {
    const char* text;
    int variant;
    const char* lastCall;  // the end of the start's drawing shows the variant
  } cases[] = {
      {"1", 1, "line 50 390 50 190 #fafafa"},    // narrow source, closed end
      {"2,5", 2, "line 50 390 50 190 #fafafa"},  // narrow source, open end
      {"3,5", 4, "arc 650 160 40 #0000fa 0 1.57000005 1"},
      {"3", 3, "arc 650 160 40 #fafafa 0 1.57000005 1"},
      {"0,5", 0, "arc 650 160 40 #fafafa 0 1.57000005 1"},
  };
  for (const Case& k : cases) {
    picture.Forget();
    Start(k.text);
    // Ties round to even: "2,5" gives 2, "3,5" gives 4 and "0,5" gives 0; the arc's colour and the
    // line at x 650 tell the variants apart.
    EXPECT_EQ(f.Alfa, k.variant) << k.text;
    EXPECT_EQ(picture.Calls().last(), QString::fromUtf8(k.lastCall)) << k.text;
    EXPECT_EQ(picture.Calls().contains(QStringLiteral("line 650 170 650 0 #010000")),
              k.variant == 2 || k.variant == 4)
        << k.text;
  }
  EXPECT_TRUE(c.Messages.Messages().empty());
}

TEST_F(AnalogTest, BadVariantLeavesTheStartHalfDone) {
  Start("4");
  for (int step = 0; step < 50; ++step) {
    form.Timer2_Timer();
  }
  // Texts that fail to parse and one that overflows are each tried with the timer running and with
  // it stopped.
  for (const char* bad : {"abc", "", "3000000000", "1.5.1"}) {
    for (const bool running : {true, false}) {
      c.Timer2.SetEnabled(running);
      c.Messages.Forget();
      picture.Forget();
      Start(bad);
      ASSERT_EQ(c.Messages.Messages().size(), 1u) << bad;
      EXPECT_EQ(c.Messages.Messages()[0].text, QStringLiteral("Введите правильно данные"));
      EXPECT_EQ(c.Messages.Messages()[0].title, QStringLiteral("Dadeza"));
      // The failed start leaves the timer as it was and keeps the last good variant, 4.
      EXPECT_EQ(c.Timer2.Enabled(), running) << bad;
      EXPECT_EQ(f.Alfa, 4) << bad;
      // The state is back at the start, the variant is not drawn.
      EXPECT_EQ(m.H.value(), 0.01);
      EXPECT_EQ(m.TPlot.value(), 0);
      EXPECT_EQ(m.Y(1).value(), 0);
      EXPECT_EQ(m.PA(0).value(), 100000);
      EXPECT_EQ(picture.Calls().size(), 19 + 2 + 3);
      EXPECT_EQ(picture.Calls().last(), QStringLiteral("arc 650 160 40 #fafafa 0 1.57000005 1"));
    }
  }
}

TEST_F(AnalogTest, StepBeforeAnyStartStopsWithAMessage) {
  // Nothing set yet: the resistance is 0, so the first flow is 0 / 0.
  c.Timer2.SetEnabled(true);
  // Without a start, the step disables the timer, and nothing reaches the picture.
  form.Command7_Click();
  EXPECT_FALSE(c.Timer2.Enabled());
  ASSERT_EQ(c.Messages.Messages().size(), 1u);
  EXPECT_EQ(c.Messages.Messages()[0].title, QStringLiteral("Ошибка решения уравнений"));
  EXPECT_TRUE(picture.Calls().isEmpty());
}

}  // namespace
}  // namespace vantelo
