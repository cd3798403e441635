#include "engine/runge_kutta.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/forces.h"

namespace vantelo {
namespace {

// A record with unit masses and a state in uniform motion.
Dadeza MovingRecord() {
  Dadeza m;
  m.M1 = m.M2 = m.M3 = 1;
  m.J1 = m.J2 = m.J3 = m.J4 = 1;
  m.H = 0.01;
  m.SC = m.SF = m.SV = 1;
  for (int i = 1; i <= 10; ++i) {
    m.Y(i) = i;
    m.Y(i + 10) = 0.5 * i - 2;
  }
  return m;
}

// The equations of motion without a force, and with a spring of stiffness C
// pulling body 2 back to x = 0.
void NoForce(Dadeza& m) {
  EvaluateForces(m, [](Dadeza&) {});
}
void Spring(Dadeza& m) {
  EvaluateForces(m, [](Dadeza& s) { s.FX2 = -s.C * s.X2; });
}
void Unobserved(Dadeza&) {}

TEST(RungeKutta, ZeroForcesGiveUniformMotion) {
  Dadeza m = MovingRecord();
  for (int step = 0; step < 100; ++step) {
    RungeKuttaStep(m, NoForce, Unobserved);
  }
  for (int i = 1; i <= 10; ++i) {
    EXPECT_NEAR(m.Y(i).value(), i + 100 * 0.01 * (0.5 * i - 2), 1e-12) << i;
    EXPECT_EQ(m.Y(i + 10).value(), 0.5 * i - 2) << i;
  }
  EXPECT_NEAR(m.T.value(), 1.0, 1e-12);
  EXPECT_NEAR(m.TPlot.value(), 1.0, 1e-12);
  EXPECT_EQ(m.X2.value(), m.Y(3).value());
  EXPECT_EQ(m.W4.value(), m.Y(20).value());
  EXPECT_DOUBLE_EQ(m.V1.value(), std::hypot(m.VX1.value(), m.VY1.value()));
  EXPECT_EQ(m.Y(0).value(), 0.0);
  EXPECT_EQ(m.Y(21).value(), 0.0);
}

TEST(RungeKutta, ZeroInertiaFaultsBeforeTheStateChanges) {
  for (Real Dadeza::*inertia : {&Dadeza::M1, &Dadeza::M2, &Dadeza::M3, &Dadeza::J1, &Dadeza::J2,
                                &Dadeza::J3, &Dadeza::J4}) {
    Dadeza m = MovingRecord();
    m.*inertia = 0;
    const Dadeza before = m;
    EXPECT_THROW(RungeKuttaStep(m, NoForce, Unobserved), FloatFault);
    for (int i = 0; i <= 21; ++i) {
      EXPECT_EQ(m.Y(i).value(), before.Y(i).value()) << i;
    }
    EXPECT_EQ(m.T.value(), before.T.value());
    EXPECT_EQ(m.TPlot.value(), before.TPlot.value());
  }
}

// The motor on its spring without unbalance and friction is a harmonic
// oscillator, x = cos(10 t): halving the step divides the error by 2^4.
TEST(RungeKutta, FourthOrderOnAHarmonicOscillator) {
  auto errorAtOneSecond = [](double h) {
    Dadeza m;
    m.M1 = m.M2 = m.M3 = 1;
    m.J1 = m.J2 = m.J3 = m.J4 = 1;
    m.SC = m.SF = m.SV = 1;
    m.C = 100;
    m.H = h;
    m.Y(3) = 1;
    const int steps = static_cast<int>(std::lround(1 / h));
    for (int i = 0; i < steps; ++i) {
      RungeKuttaStep(m, Spring, Unobserved);
    }
    return std::fabs(m.Y(3).value() - std::cos(10.0));
  };
  const double e1 = errorAtOneSecond(0.01);
  const double e2 = errorAtOneSecond(0.005);
  const double e3 = errorAtOneSecond(0.0025);
  EXPECT_NEAR(std::log2(e1 / e2), 4, 0.15);
  EXPECT_NEAR(std::log2(e2 / e3), 4, 0.15);
  EXPECT_LT(e1, 1e-5);
}

// The observer sees the state after the step, with the named variables and
// the plot time up to date, before the time moves on.
TEST(RungeKutta, ObserverSeesTheNewStateBeforeTheTimeMovesOn) {
  Dadeza m = MovingRecord();
  int seen = 0;
  RungeKuttaStep(m, NoForce, [&](Dadeza& s) {
    ++seen;
    EXPECT_EQ(s.T.value(), 0);
    EXPECT_EQ(s.TPlot.value(), 0.01);
    EXPECT_EQ(s.X2.value(), s.Y(3).value());
    EXPECT_NE(s.Y(3).value(), s.Y0(3).value());
  });
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(m.T.value(), 0.01);
}

TEST(Arrays, BoundsAreChecked) {
  Dadeza m;
  m.Y(21) = 3;
  EXPECT_EQ(m.Y(21).value(), 3);
  EXPECT_THROW(m.Y(22), SubscriptOutOfRange);
  EXPECT_THROW(m.DY(-1), SubscriptOutOfRange);
  m.ANGK(65) = 1;
  EXPECT_THROW(m.XK(66), SubscriptOutOfRange);
  EXPECT_THROW(m.PA(6), SubscriptOutOfRange);
}

}  // namespace
}  // namespace vantelo
