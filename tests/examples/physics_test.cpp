// The examples against what physics says they should do.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/numtext.h"
#include "tests/examples/form_fixture.h"

namespace vantelo {
namespace {

using Physics = FormFixture;

// Example 0 is run until its timer stops; the checks at the end treat Achilles (X2) as moving 10
// per unit time and the tortoise (X1) 1, so the 100 m gap closes at 9 m/s in 100/9 ≈ 11.11 s.
TEST_F(Physics, AchillesCatchesTheTortoiseAfterAHundredNinthsOfASecond) {
  Start(0);
  RunUntilStopped(100000);
  EXPECT_FALSE(c.Timer2.Enabled());
  EXPECT_GT(m.X2.value(), m.X1.value());
  // The step before, Achilles was not yet ahead.
  const double h = m.H.value();
  // Undoing one step of those speeds must leave Achilles level or behind, so the stop came on the
  // first step he was ahead.
  EXPECT_LE(m.X2.value() - 10 * h, m.X1.value() - h);
  const double shown = TextToDouble(c.Text5.Text());
  // The shown time lies within one step after 100/9, never before it.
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
  // The shown time is the start of the last step, so it lies up to one step before the flight
  // time; the distance is taken at the step's end, so it is past the range by at most v·h.
  EXPECT_GE(time, flight - h);
  EXPECT_LE(time, flight);
  EXPECT_GE(distance, range);
  EXPECT_LE(distance, range + v * h);
  EXPECT_LT(m.Y2.value(), 0);
}

TEST_F(Physics, MarsKeepsEnergyAndAngularMomentumOverAnOrbit) {
  Start(2);
  const double mu = (m.GAM * m.M1).value();
  // Energy and angular momentum per unit of Mars's mass: v²/2 − μ/r and x·vy − y·vx.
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
  // From the bound energy e0 the semi-major axis is a = −μ/(2e0) and Kepler's period 2π√(a³/μ).
  const double a = -mu / (2 * e0);
  const double period = 2 * std::acos(-1.0) * std::sqrt(a * a * a / mu);
  double nearest = 1e300;
  while (m.T.value() < period) {
    form.Timer2_Timer();
    EXPECT_NEAR(energy(), e0, 1e-5 * std::fabs(e0));
    EXPECT_NEAR(momentum(), l0, 1e-5 * l0);
    // Only the second half of the orbit is searched, so the start at the perihelion does not count
    // as the return.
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
    // Contact shows as a positive force F at any step.
    touched = touched || m.F.value() > 0;
    // Both balls have unit mass and the contact force acts on both alike, so each momentum
    // component stays at its start value, (1, 10).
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
  // The field is set to 0 before starting, so the example begins with no stiffness.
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

}  // namespace
}  // namespace vantelo
