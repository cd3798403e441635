#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "platform/number_text.h"
#include "tests/window_logic/form_fixture.h"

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

// Where the bodies have been drawn so far, as the surface got the numbers.
using Places = std::set<std::pair<float, float>>;
void NotePlaces(const Dadeza& m, Places& places) {
  places.insert({ToSingle(m.X1S), ToSingle(m.Y1S)});
  places.insert({ToSingle(m.X2S), ToSingle(m.Y2S)});
  places.insert({ToSingle(m.X3S), ToSingle(m.Y3S)});
}

// A kept trajectory drawn again where the step's erasing crossed it: a red
// line between two earlier places of a body.
bool IsRedrawnTrajectory(const QString& call, const Places& earlier) {
  const QStringList parts = call.split(QLatin1Char(' '));
  return parts.size() == 6 && parts[0] == QStringLiteral("line") &&
         parts[5] == QStringLiteral("#fa0000") &&
         earlier.contains({parts[1].toFloat(), parts[2].toFloat()}) &&
         earlier.contains({parts[3].toFloat(), parts[4].toFloat()});
}

// Moving figures are erased by drawing them again in the background colour:
// whatever a step draws, the next step erases, except the trajectories that
// the example keeps.
TEST_F(Animation, NextStepErasesWhatAStepDrew) {
  struct Case {
    int example;
    int kept;  // new trajectory segments, the gas force bar and the fixed crank bearing
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 2}};
  for (const Case& k : cases) {
    Start(k.example);
    Places earlier;
    NotePlaces(m, earlier);
    // Some steps in, past the collision of example 7.
    for (int i = 0; i < 450; ++i) {
      form.Command7_Click();
      NotePlaces(m, earlier);
    }
    c.recorded1.Forget();
    form.Command7_Click();
    QStringList calls;
    for (const QString& call : c.recorded1.Calls()) {
      if (!IsRedrawnTrajectory(call, earlier)) {
        calls << call;
      }
    }
    const bool keepsTrajectories = m.TRAJ == 1 || k.example == 4;
    EXPECT_EQ(calls.size() < c.recorded1.Calls().size(), keepsTrajectories) << k.example;
    const auto drawn = Figures(calls, false);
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

// Entering the next chord turns the ball's velocity along it, at the same speed.
TEST_F(Animation, CurvedChuteTurnsTheBallAtEachNewChord) {
  Start(4);
  int turns = 0;
  while (c.Timer2.Enabled() && m.T.value() < 10) {
    const int before = m.KOld;
    form.Timer2_Timer();
    if (m.KOld != before) {
      ++turns;
      EXPECT_EQ(m.KOld, before + 1);
      EXPECT_EQ(m.K, m.KOld);
      EXPECT_NEAR(std::atan2(-m.VY3.value(), m.VX3.value()), m.ANGK(m.K).value(), 1e-12);
      EXPECT_EQ(m.Y(15).value(), m.VX3.value());
      EXPECT_EQ(m.Y(16).value(), m.VY3.value());
      EXPECT_NEAR(m.V3.value(), std::hypot(m.Y(15).value(), m.Y(16).value()), 1e-12);
    }
  }
  EXPECT_GE(turns, 20);
}

// A ball fast enough to cross a whole chord in one step is not turned: it
// keeps its direction, and is not turned again while it is not on the chord
// after the last one it was turned onto.
TEST_F(Animation, CurvedChuteSkippedChordStopsTheTurning) {
  Start(4);
  const double angle = m.ANGK(1).value();
  m.Y(15) = 200 * std::cos(angle);
  m.Y(16) = -200 * std::sin(angle);
  form.Command7_Click();
  EXPECT_EQ(m.K, 3);
  EXPECT_EQ(m.KOld, 1);
  EXPECT_NEAR(std::atan2(-m.VY3.value(), m.VX3.value()), angle, 1e-12);
  for (int i = 0; i < 20; ++i) {
    form.Command7_Click();
  }
  // Gravity along the chords bends the path slowly; no turn snaps it onto one.
  EXPECT_GT(m.K, 4);
  EXPECT_EQ(m.KOld, 1);
  EXPECT_GT(std::atan2(-m.VY3.value(), m.VX3.value()), m.ANGK(m.K).value() + 0.1);
}

TEST_F(Animation, CrankPinPlaceIsNotKeptAfterTheStep) {
  Start(8);
  for (int i = 0; i < 50; ++i) {
    form.Command7_Click();
    // The force model put the pin's place into X3, Y3; the state copy after
    // the step brings back Y(5), Y(6), which nothing integrates.
    EXPECT_EQ(m.X3.value(), m.Y(5).value());
    EXPECT_EQ(m.Y3.value(), m.Y(6).value());
  }
  EXPECT_NE(m.Y3S.value(), 0) << "the drawn pin moves with the crank angle";
  EXPECT_NEAR(m.Y3S.value(), std::sin(m.Fi3.value()), 1e-12);
}

}  // namespace
}  // namespace vantelo
