#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

#include "platform/numtext.h"
#include "tests/examples/form_fixture.h"

namespace vantelo {
namespace {

using Animation = FormFixture;

const QString kErase = QStringLiteral("#fafafa");

// Lines and circles of one step, without their colour, counted.
std::map<QString, int> Figures(const QStringList& calls, bool erased) {
  std::map<QString, int> figures;
  for (const QString& call : calls) {
    if (!call.startsWith(QStringLiteral("line")) && !call.startsWith(QStringLiteral("circle"))) {
      continue;
    }
    if (call.endsWith(kErase) == erased) {
      ++figures[call.left(call.lastIndexOf(QLatin1Char(' ')))];
    }
  }
  return figures;
}

// Moving figures are erased by drawing them again in the background colour:
// whatever a step draws, the next step erases, except the trajectories that
// the example keeps.
TEST_F(Animation, NextStepErasesWhatAStepDrew) {
  struct Case {
    int example;
    int kept;  // trajectory segments per step
  } cases[] = {{0, 0}, {2, 1}, {3, 1}, {7, 2}};
  for (const Case& k : cases) {
    Start(k.example);
    // Some steps in, past the collision of example 7.
    for (int i = 0; i < 450; ++i) {
      form.Command7_Click();
    }
    c.recorded1.Forget();
    form.Command7_Click();
    const auto drawn = Figures(c.recorded1.Calls(), false);
    c.recorded1.Forget();
    form.Command7_Click();
    auto left = drawn;
    for (const auto& [figure, count] : Figures(c.recorded1.Calls(), true)) {
      if (left.contains(figure)) {
        left[figure] -= std::min(count, left[figure]);
      }
    }
    int remaining = 0;
    for (const auto& [figure, count] : left) {
      remaining += count;
    }
    EXPECT_EQ(remaining, k.kept) << k.example;
    EXPECT_TRUE(c.Messages.Messages().empty()) << k.example;
  }
}

TEST_F(Animation, ZenoStopsOnlyWhenAchillesIsAhead) {
  Start(0);
  // Achilles 1 m behind at 2 m/s, the tortoise at rest: level after one
  // step of 0.5 s, ahead after the second.
  m.H = 0.5;
  m.Y(1) = 0;
  m.Y(11) = 0;
  m.Y(3) = -1;
  m.Y(13) = 2;
  form.Command7_Click();
  EXPECT_EQ(m.X2.value(), m.X1.value());
  EXPECT_TRUE(c.Timer2.Enabled());
  c.recorded1.Forget();
  form.Command7_Click();
  EXPECT_FALSE(c.Timer2.Enabled());
  EXPECT_EQ(c.Text5.Text(), QStringLiteral("1"));  // the time at the end of the step
  EXPECT_EQ(c.Text6.Text(), QStringLiteral("1"));
  EXPECT_TRUE(
      c.recorded1.Calls().contains(QStringLiteral("line 0.0500000007 5 0.0500000007 -5 #00fa00")));
  // The step itself completed.
  EXPECT_EQ(m.T.value(), 1);
}

TEST_F(Animation, ProjectileOnTheGroundKeepsFlying) {
  Start(3);
  // Up and back to exactly y = 0 in one step of 1 s.
  m.H = 1;
  m.Y(14) = 4.9;
  form.Command7_Click();
  EXPECT_EQ(m.Y2.value(), 0);
  EXPECT_TRUE(c.Timer2.Enabled());
  form.Command7_Click();
  EXPECT_LT(m.Y2.value(), 0);
  EXPECT_FALSE(c.Timer2.Enabled());
  EXPECT_EQ(c.Text5.Text(), QStringLiteral("1"));  // the time at the start of the step
  EXPECT_EQ(c.Text6.Text(), NumToText(2500 + m.X2.value()));
}

}  // namespace
}  // namespace vantelo
