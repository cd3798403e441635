/*
 * Tests example 6, a truck steered by numbered rules, through a HeadlessRun on recorded controls.
 * Each test starts the example with FindExample(6).start, or calls step directly, and then
 * advances the run with Timer2_Timer or Command7_Click. The FormFields f hold the truck's heading
 * Alfa in degrees, its position XT/YT, the chosen Rule with its Decision and Steer, Wheelbase and
 * StepLen. A run logs a line to Text2 whenever the rule changes, draws one trail circle and
 * requests one 50 ms pause per step, and ends by switching its own timer off.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <vector>

#include "headless/headless_run.h"
#include "simulations/example.h"
#include "tests/support/recorded_controls.h"

namespace vantelo {
namespace {

// Records each requested sleep instead of waiting, so that a test can count the pauses and check
// their lengths.
class CountingPause : public Pause {
 public:
  void Sleep(int milliseconds) override { pauses.push_back(milliseconds); }
  std::vector<int> pauses;
};

class TruckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Number text is read and written under this locale for the whole test. TearDown restores the
    // C locale so that later tests are not affected.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // What the catalogue leaves for this example.
    m.ExampleNo = 6;
    m.V0 = 2;
    // The default boxes give heading 271 and position (50, 75).
    SetBoxes("271", "50", "75");
  }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }

  void SetBoxes(const char* heading, const char* x, const char* y) {
    c.Text4.SetText(QString::fromUtf8(heading));
    c.Text5.SetText(QString::fromUtf8(x));
    c.Text6.SetText(QString::fromUtf8(y));
  }

  // Ticks until the run ends by itself; returns the number of steps.
  int RunToEnd(int limit = 1000) {
    int steps = 0;
    while (c.Timer2.Enabled() && steps < limit) {
      form.Timer2_Timer();
      ++steps;
    }
    return steps;
  }

  // Members are constructed in declaration order: c needs pause, and run needs c, so this order
  // must be kept.
  CountingPause pause;
  RecordedControls c{pause};
  Controls& ui = c.ui;
  HeadlessRun run{c};
  FormR& form = run.Form();
  Dadeza& m = form.Model();
  FormFields& f = form.Fields();
};

TEST_F(TruckTest, DefaultRunTurnsRoundAndFollowsTheRoad) {
  FindExample(6).start(m, f, ui);
  EXPECT_TRUE(c.Timer2.Enabled());
  EXPECT_EQ(c.Timer2.Interval(), 100);
  EXPECT_EQ(f.StepLen.value(), 2);

  // The first tick picks rule 2. The heading moves from 271 to 286, by TurnDeg 15, while the log
  // shows the rule's angle of 30.
  form.Timer2_Timer();
  EXPECT_EQ(f.Rule, 2);
  EXPECT_EQ(f.Alfa, 286);
  EXPECT_NEAR(f.TurnDeg.value(), 15, 1e-9);
  EXPECT_EQ(c.Text2.Text(), QStringLiteral("пр. № 2  угол 30\r\n"));

  // The log gains a line only when the rule changes, so these 23 steps give six lines, for rules
  // 2, 4, 5, 1, 7 and 8.
  const std::vector<int> firstRules = {2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4,
                                       5, 5, 5, 5, 5, 5, 1, 7, 7, 7, 8};
  std::vector<int> rules = {f.Rule};
  while (rules.size() < firstRules.size()) {
    form.Timer2_Timer();
    rules.push_back(f.Rule);
  }
  EXPECT_EQ(rules, firstRules);
  EXPECT_TRUE(c.Text2.Text().startsWith(
      QStringLiteral("пр. № 2  угол 30\r\nпр. № 4  угол 30\r\nпр. № 5  угол 30\r\n"
                     "пр. № 1  угол -30\r\nпр. № 7  угол -30\r\nпр. № 8  угол -19\r\n")));

  // Counting the 23 steps already taken, the default run ends after 54 steps, just below the line
  // y = 0.
  const int steps = 23 + RunToEnd();
  EXPECT_EQ(steps, 54);
  EXPECT_NEAR(f.YT.value(), -1.5, 0.01);
  EXPECT_NEAR(f.XT.value(), 50.07, 0.005);
  EXPECT_EQ(c.Text2.Text().count(QStringLiteral("\r\n")), 22);
  EXPECT_EQ(c.Text2.Text(), m.DescriptionText);
  // One 50 ms pause per step.
  EXPECT_EQ(pause.pauses, std::vector<int>(54, 50));

  // One circle of the trail per step, where the truck stands.
  const QStringList trail = c.recorded2.Calls().filter(QStringLiteral("circle"));
  EXPECT_EQ(trail.size(), 54);
  EXPECT_TRUE(trail.last().endsWith(QStringLiteral(" 2 #0000fa")));
  EXPECT_TRUE(trail.last().startsWith(QStringLiteral("circle 200.26")));

  // A single step after the end moves on and stops the timer again.
  c.Timer2.SetEnabled(true);
  form.Command7_Click();
  EXPECT_FALSE(c.Timer2.Enabled());
  EXPECT_LT(f.YT.value(), -3);
}

// Heading straight down the centre line keeps rule 8 throughout, so only one log line is written
// across 38 steps.
TEST_F(TruckTest, OnTheCentreLineHeadingDownTheRoad) {
  SetBoxes("90", "50", "75");
  FindExample(6).start(m, f, ui);
  EXPECT_EQ(RunToEnd(), 38);
  EXPECT_EQ(f.Rule, 8);
  EXPECT_EQ(c.Text2.Text(), QStringLiteral("пр. № 8  угол 0\r\n"));
  EXPECT_NE(f.XT.value(), 50);  // cos(90 * 3.14 / 180) is not quite 0
  EXPECT_NEAR(f.XT.value(), 50, 0.05);
  EXPECT_LT(f.YT.value(), 0);
}

// StepLen 0 leaves position and heading unchanged, so the run never ends and its timer stays on.
TEST_F(TruckTest, SliderAtZeroStandsStill) {
  c.Slider1.SetValue(0);
  FindExample(6).start(m, f, ui);
  EXPECT_EQ(f.StepLen.value(), 0);
  for (int step = 0; step < 100; ++step) {
    form.Timer2_Timer();
  }
  EXPECT_EQ(f.XT.value(), 50);
  EXPECT_EQ(f.YT.value(), 75);
  EXPECT_EQ(f.Alfa, 271);
  EXPECT_EQ(c.Text2.Text(), QStringLiteral("пр. № 2  угол 30\r\n"));
  EXPECT_TRUE(c.Timer2.Enabled());
}

// step is called directly on a set state, and the first rule that matches wins. The heading-100
// cases expect 30 · ((90 − heading)/45 + (x − 50)/8). For example, x = 51 gives 30 · (−0.222 +
// 0.125) ≈ −2.92.
TEST_F(TruckTest, FirstMatchingRuleDecides) {
  struct Case {
    int heading;
    double x;
    int rule;
    double decision;
  } cases[] = {
      {100, 51, 8, 30 * (-10.0 / 45 + 1.0 / 8)},  // close to the centre line
      {270, 50, 1, -30},                          // both 1 and 2 match: 1 first
      {180, 40, 1, -30},                          // both 1 and 3 match: 1 first
      {360, 60, 2, 30},
      {135, 40, 3, -30},
      {0, 70, 4, 30},
      {0, 30, 6, 0},  // far off the road, heading across it
      {100, 70, 5, 30},
      {60, 30, 5, -30},
      {100, 30, 3, -30},
      {100, 55, 8, 30 * (-10.0 / 45 + 5.0 / 8)},
      {20, 45, 7, 30},
      {400, 50, 7, -30},  // out of range: none of rules 1 to 4
  };
  for (const Case& k : cases) {
    f.Alfa = k.heading;
    f.XT = k.x;
    f.YT = 50;
    f.Wheelbase = 4;
    f.StepLen = 2;
    FindExample(6).step(m, f, ui);
    EXPECT_EQ(f.Rule, k.rule) << k.heading << " " << k.x;
    EXPECT_NEAR(f.Decision.value(), k.decision, 1e-12) << k.heading << " " << k.x;
    EXPECT_EQ(f.Steer.value(), f.Decision.value());
    // XT0 keeps the position from before the move. Alfa is brought into [0, 360) even from a
    // starting value of 400.
    EXPECT_EQ(f.XT0.value(), k.x);
    EXPECT_GE(f.Alfa, 0);
    EXPECT_LT(f.Alfa, 360);
  }
}

// The start reads heading, x and y in that order and stops at the first bad box. Unlike the other
// examples, it still sets the interval, Wheelbase, StepLen and Rule, and leaves the timer running
// on what it read. "3000000000" is rejected as a heading.
TEST_F(TruckTest, BadBoxesLeaveTheTimerRunningOnWhatWasRead) {
  struct Case {
    const char* heading;
    const char* x;
    const char* y;
    int alfa;
    double xt, yt;
  } cases[] = {
      {"abc", "50", "75", 7, 1, 2},
      {"3000000000", "50", "75", 7, 1, 2},
      {"271", "", "75", 271, 1, 2},
      {"271", "50", "7x", 271, 50, 2},
  };
  for (const Case& k : cases) {
    f.Alfa = 7;
    f.XT = 1;
    f.YT = 2;
    f.Rule = 3;
    f.Wheelbase = 0;
    c.Timer2.SetEnabled(false);
    c.Timer2.SetInterval(1);
    c.Messages.Forget();
    m.DescriptionText = QStringLiteral("описание");
    SetBoxes(k.heading, k.x, k.y);

    FindExample(6).start(m, f, ui);
    ASSERT_EQ(c.Messages.Messages().size(), 1u) << k.heading << k.x << k.y;
    EXPECT_EQ(c.Messages.Messages()[0].text, QStringLiteral("Введите правильно данные"));
    EXPECT_EQ(c.Messages.Messages()[0].title, QStringLiteral("Dadeza"));
    EXPECT_TRUE(c.Timer2.Enabled());
    EXPECT_EQ(c.Timer2.Interval(), 100);
    EXPECT_EQ(f.Wheelbase.value(), 4);
    EXPECT_EQ(f.StepLen.value(), 2);
    EXPECT_EQ(f.Rule, 0);
    EXPECT_EQ(f.Alfa, k.alfa);
    EXPECT_EQ(f.XT.value(), k.xt);
    EXPECT_EQ(f.YT.value(), k.yt);

    // The log was not emptied: the run appends to the description.
    form.Timer2_Timer();
    EXPECT_TRUE(c.Text2.Text().startsWith(QStringLiteral("описание")));
    EXPECT_TRUE(c.Text2.Text().contains(QStringLiteral("пр. № ")));
  }
}

// Two faults: a step length that turns the body by exactly 90 degrees, and a trail circle beyond
// single precision. Each is raised both by a tick and by Command7.
TEST_F(TruckTest, FaultInAStepStopsTheRunWithAMessage) {
  struct Case {
    const char* what;
    int heading;
    double x, stepLen;
  } cases[] = {
      // The body turns by exactly 90 degrees: s1 * s2 + 1 is 0.
      {"right-angle turn", 300, 50, 29.886006047445751},
      // The trail's circle would lie beyond the drawing's single precision.
      {"position overflow", 271, 1e38, 2},
  };
  for (const Case& k : cases) {
    for (const bool tick : {true, false}) {
      f.Alfa = k.heading;
      f.XT = k.x;
      f.YT = 75;
      f.Wheelbase = 4;
      f.StepLen = k.stepLen;
      m.Y(3) = 7;
      m.Y0(3) = 1;
      m.DescriptionText.clear();
      c.Text2.SetText({});
      c.Messages.Forget();
      c.Timer2.SetEnabled(true);

      if (tick) {
        form.Timer2_Timer();
      } else {
        form.Command7_Click();
      }
      // Either path stops the timer and gives one solving-error message before anything is logged.
      EXPECT_FALSE(c.Timer2.Enabled()) << k.what;
      ASSERT_EQ(c.Messages.Messages().size(), 1u) << k.what;
      EXPECT_EQ(c.Messages.Messages()[0].title, QStringLiteral("Ошибка решения уравнений"));
      EXPECT_TRUE(c.Text2.Text().isEmpty()) << k.what;  // the step ended before its log
      EXPECT_EQ(m.Y(3).value(), 7) << k.what;           // not the Runge-Kutta reaction
    }
  }
}

TEST_F(TruckTest, StepBeforeAnyStartRunsOnZeros) {
  // A zero wheelbase never reaches the line-up rule, which divides by it:
  // the truck at the origin is "far from the road" and goes straight on.
  form.Command7_Click();
  EXPECT_TRUE(c.Messages.Messages().empty());
  // At the origin with a zero wheelbase, the run goes straight on under rule 6 without an error.
  EXPECT_EQ(f.Rule, 6);
  EXPECT_TRUE(c.Text2.Text().endsWith(QStringLiteral("решения.пр. № 6  угол 0\r\n")));
  EXPECT_EQ(f.XT.value(), 0);
  EXPECT_EQ(f.YT.value(), 0);
}

}  // namespace
}  // namespace vantelo
