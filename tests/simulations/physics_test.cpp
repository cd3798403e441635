// The examples against what physics says they should do.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/number_text.h"
#include "tests/window_logic/form_fixture.h"

namespace vantelo {
namespace {

using Physics = FormFixture;

TEST_F(Physics, AchillesCatchesTheTortoiseAfterAHundredNinthsOfASecond) {
  Start(0);
  RunUntilStopped(100000);
  EXPECT_FALSE(c.Timer2.Enabled());
  EXPECT_GT(m.X2.value(), m.X1.value());
  // The step before, Achilles was not yet ahead.
  const double h = m.H.value();
  EXPECT_LE(m.X2.value() - 10 * h, m.X1.value() - h);
  const double shown = TextToDouble(c.Text5.Text());
  EXPECT_GE(shown, 100.0 / 9);
  EXPECT_LE(shown, 100.0 / 9 + h);
}

TEST_F(Physics, ProjectileFlightTimeAndRange) {
  Start(3);
  RunUntilStopped(100000);
  // 200 m/s at 45 degrees, g = 9.8, no air.
  const double v = 200 / std::sqrt(2.0);
  const double flight = 2 * v / 9.8;
  const double range = v * flight;
  const double h = m.H.value();
  // T shows the start of the step that went below ground, L the distance
  // at its end.
  const double time = TextToDouble(c.Text5.Text());
  const double distance = TextToDouble(c.Text6.Text());
  EXPECT_GE(time, flight - h);
  EXPECT_LE(time, flight);
  EXPECT_GE(distance, range);
  EXPECT_LE(distance, range + v * h);
  EXPECT_LT(m.Y2.value(), 0);
}

TEST_F(Physics, MarsKeepsEnergyAndAngularMomentumOverAnOrbit) {
  Start(2);
  const double mu = (m.GAM * m.M1).value();
  auto energy = [&] {
    const double r = std::hypot(m.Y(3).value(), m.Y(4).value());
    const double v2 = m.Y(13).value() * m.Y(13).value() + m.Y(14).value() * m.Y(14).value();
    return v2 / 2 - mu / r;
  };
  auto momentum = [&] {
    return m.Y(3).value() * m.Y(14).value() - m.Y(4).value() * m.Y(13).value();
  };
  const double e0 = energy(), l0 = momentum();
  ASSERT_LT(e0, 0) << "a bound orbit";
  const double a = -mu / (2 * e0);
  const double period = 2 * std::acos(-1.0) * std::sqrt(a * a * a / mu);
  double nearest = 1e300;
  while (m.T.value() < period) {
    form.Timer2_Timer();
    EXPECT_NEAR(energy(), e0, 1e-5 * std::fabs(e0));
    EXPECT_NEAR(momentum(), l0, 1e-5 * l0);
    if (m.T.value() > period / 2) {
      nearest = std::min(nearest, std::hypot(m.Y(3).value() - 2.065e11, m.Y(4).value()));
    }
  }
  // Back at the perihelion, within about a step of travel.
  EXPECT_LT(nearest, 26470 * m.H.value());
  EXPECT_TRUE(c.Messages.Messages().empty());
}

TEST_F(Physics, ImpactConservesMomentumAndEnergy) {
  Start(7);
  auto kinetic = [&] {
    return (m.Y(11).value() * m.Y(11).value() + m.Y(12).value() * m.Y(12).value() +
            m.Y(13).value() * m.Y(13).value() + m.Y(14).value() * m.Y(14).value()) /
           2;
  };
  const double e0 = kinetic();
  bool touched = false;
  for (int i = 0; i < 1500; ++i) {
    form.Timer2_Timer();
    touched = touched || m.F.value() > 0;
    EXPECT_NEAR(m.Y(11).value() + m.Y(13).value(), 1, 1e-12);
    EXPECT_NEAR(m.Y(12).value() + m.Y(14).value(), 10, 1e-12);
  }
  EXPECT_TRUE(touched);
  EXPECT_EQ(m.F.value(), 0) << "apart again";
  EXPECT_NEAR(kinetic(), e0, 1e-5 * e0);
  // The balls were deflected.
  EXPECT_GT(std::fabs(m.Y(13).value()), 1);
}

TEST_F(Physics, BallsWithoutStiffnessPassThroughEachOther) {
  Select(7);
  c.Text4.SetText(QStringLiteral("0"));
  form.Command3_Click();
  double closest = 1e9;
  for (int i = 0; i < 1500; ++i) {
    form.Timer2_Timer();
    closest = std::min(closest, m.R12.value());
  }
  EXPECT_LT(closest, 2 * m.RB.value()) << "they overlapped";
  EXPECT_EQ(m.VX1.value(), 1);
  EXPECT_EQ(m.VY1.value(), 0);
  EXPECT_EQ(m.VX2.value(), 0);
  EXPECT_EQ(m.VY2.value(), 10);
}

// Without friction the motor is a driven undamped oscillator. At the default
// rotor speed, the mount's own frequency sqrt(C / M2) = 10 rad/s, the
// amplitude grows as F0 / (2 M2 w) t: x = t / 4 sin(10 t).
TEST_F(Physics, MotorAtResonanceGrowsLinearly) {
  Select(1);
  c.Text4.SetText(QStringLiteral("0"));
  form.Command3_Click();
  double largest = 0;
  while (m.T.value() < 20) {
    form.Timer2_Timer();
    const double t = m.TT.value();
    EXPECT_NEAR(m.X2.value(), t / 4 * std::sin(10 * t), 2e-4) << t;
    largest = std::max(largest, std::fabs(m.X2.value()));
  }
  EXPECT_GT(largest, 4.9);
  EXPECT_TRUE(c.Messages.Messages().empty());
}

TEST_F(Physics, MotorOffResonanceStaysBounded) {
  Select(1);
  c.Text4.SetText(QStringLiteral("0"));
  c.Slider1.SetValue(25);  // 5 rad/s
  form.Command3_Click();
  // x = F0 / (M2 (100 - 25)) (cos 5t - cos 10t), at most 2/15.
  double largest = 0;
  while (m.T.value() < 60) {
    form.Timer2_Timer();
    largest = std::max(largest, std::fabs(m.X2.value()));
  }
  EXPECT_LE(largest, 2.0 / 15 + 1e-6);
  EXPECT_GT(largest, 0.12);
}

// The ball on the cycloid reaches x = 9 m first; the race ends only when
// both are there, after the time the straight chute takes.
TEST_F(Physics, BrachistochroneBeatsTheStraightChute) {
  Start(4);
  double cycloid = -1, straight = -1;
  while (c.Timer2.Enabled() && m.T.value() < 10) {
    form.Timer2_Timer();
    const double t = m.TT.value();
    if (cycloid < 0 && m.X3.value() > 9) {
      cycloid = t;
    }
    if (straight < 0 && m.X2.value() > 9) {
      straight = t;
    }
    EXPECT_EQ(c.Timer2.Enabled(), cycloid < 0 || straight < 0) << t;
  }
  ASSERT_GT(cycloid, 0);
  ASSERT_GT(straight, 0);
  EXPECT_LT(cycloid, straight);
  // From rest down 18 m across and 11.45 m down: t = sqrt(2 L / (g sin a)).
  const double length = std::hypot(18.0, 11.45);
  const double expected = std::sqrt(2 * length / (9.8 * 11.45 / length));
  EXPECT_NEAR(straight, expected, 2 * m.H.value());
  EXPECT_EQ(c.Text5.Text(), NumToText(straight));
  // Down a cycloid: pi sqrt(R / g) to its lowest point, near x = 9 m.
  EXPECT_NEAR(cycloid, std::acos(-1.0) * std::sqrt(5.725 / 9.8), 0.05);
}

TEST_F(Physics, CrankKeepsTurningWithBoundedJointForces) {
  Start(8);
  const double start = m.Fi3.value();
  while (m.T.value() < 30) {
    form.Timer2_Timer();
    ASSERT_GT(m.W3.value(), 0) << m.T.value();
    for (double force : {m.FXA.value(), m.FYA.value(), m.FXB.value(), m.FYB.value()}) {
      EXPECT_LT(std::fabs(force), 100) << m.T.value();
    }
    // The stiff joints hold the rod to the piston and to the crank pin.
    const double pinX = std::cos(m.Fi3.value()) - 1, pinY = std::sin(m.Fi3.value());
    EXPECT_LT(std::hypot(m.XA.value() - m.X2.value(), m.YA.value() - m.Y2.value()), 0.05);
    EXPECT_LT(std::hypot(m.XB.value() - pinX, m.YB.value() - pinY), 0.05);
  }
  EXPECT_GT(m.Fi3.value() - start, 5 * 2 * std::acos(-1.0)) << "more than five turns";
  EXPECT_TRUE(c.Messages.Messages().empty());
}

}  // namespace
}  // namespace vantelo
