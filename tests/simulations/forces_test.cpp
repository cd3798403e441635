#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "simulations/example.h"

namespace vantelo {
namespace {

constexpr double kPi = 3.141592654;

// The right-hand side of the example the record is set for.
void EvaluateForces(Dadeza& m) {
  FindExample(m.ExampleNo).rightHandSide(m);
}

Dadeza Record(int example) {
  Dadeza m;
  m.ExampleNo = static_cast<std::int16_t>(example);
  m.M1 = m.M2 = m.M3 = 1;
  m.J1 = m.J2 = m.J3 = m.J4 = 1;
  m.PI = kPi;
  return m;
}

// The planet is pulled straight at the central body wherever it is, and the
// direction angle lands in [0, 2 pi) by the quadrant of the planet.
TEST(Forces, GravityPointsAtTheCentralBody) {
  struct Case {
    double rx, ry;
  } cases[] = {{3, 4}, {-3, 4}, {-3, -4}, {3, -4}, {5, 0}, {-5, 0}, {2e11, 1e9}};
  for (const Case& k : cases) {
    Dadeza m = Record(2);
    m.GAM = 1;
    m.M1 = 7;
    m.M2 = 2;
    m.Y(1) = 1;
    m.Y(2) = -1;
    m.Y(3) = 1 + k.rx;
    m.Y(4) = -1 + k.ry;
    EvaluateForces(m);
    const double r = std::hypot(k.rx, k.ry);
    double angle = std::atan2(k.ry, k.rx);
    if (angle < 0) {
      angle += 2 * std::numbers::pi;
    }
    EXPECT_NEAR(m.ALF.value(), angle, 1e-8) << k.rx << " " << k.ry;
    EXPECT_DOUBLE_EQ(m.F.value(), 14 / r / r);
    EXPECT_NEAR(m.FX2.value(), -m.F.value() * k.rx / r, 1e-8 * m.F.value());
    EXPECT_NEAR(m.FY2.value(), -m.F.value() * k.ry / r, 1e-8 * m.F.value());
    EXPECT_NEAR(m.DY(13).value(), m.FX2.value() / 2, 1e-15);
    EXPECT_EQ(m.FX1.value(), 0);
  }
}

TEST(Forces, GravityStraightAboveKeepsTheLastDirection) {
  Dadeza m = Record(2);
  m.GAM = 1;
  m.ALF = 1.25;
  m.Y(4) = -2;
  EvaluateForces(m);
  EXPECT_EQ(m.ALF.value(), 1.25);
  EXPECT_DOUBLE_EQ(m.F.value(), 0.25);

  // Both bodies at one place: the force cannot be computed.
  m.Y(4) = 0;
  EXPECT_THROW(EvaluateForces(m), FloatFault);
}

// Overlapping balls push each other apart along the line of centres, with
// equal and opposite forces proportional to the overlap.
TEST(Forces, ImpactPushesApartAlongTheLineOfCentres) {
  struct Case {
    double rx, ry;
  } cases[] = {{0.3, 0.4}, {-0.3, 0.4}, {-0.3, -0.4}, {0.3, -0.4}, {0.9, 0}, {-0.2, 0}};
  for (const Case& k : cases) {
    Dadeza m = Record(7);
    m.RB = 0.5;
    m.C = 200;
    m.Y(1) = -1;
    m.Y(2) = 2;
    m.Y(3) = -1 + k.rx;
    m.Y(4) = 2 + k.ry;
    EvaluateForces(m);
    const double r = std::hypot(k.rx, k.ry);
    const double f = (1 - r) * 200;
    EXPECT_NEAR(m.F.value(), f, 1e-12);
    EXPECT_NEAR(m.FX2.value(), f * k.rx / r, 1e-9) << k.rx << " " << k.ry;
    EXPECT_NEAR(m.FY2.value(), f * k.ry / r, 1e-9) << k.rx << " " << k.ry;
    EXPECT_EQ(m.FX1.value(), -m.FX2.value());
    EXPECT_EQ(m.FY1.value(), -m.FY2.value());
  }
}

TEST(Forces, ImpactAtTheEdgeOfContact) {
  // Just touching: no force, but the angle of the line of centres is taken.
  Dadeza m = Record(7);
  m.RB = 0.5;
  m.C = 200;
  m.Y(3) = 0.6;
  m.Y(4) = 0.8;
  EvaluateForces(m);
  EXPECT_EQ(m.F.value(), 0);
  EXPECT_NEAR(m.ALF.value(), std::atan(0.8 / 0.6), 1e-12);

  // Apart: nothing acts and the angle stays.
  m.ALF = 0.3;
  m.Y(3) = 2;
  EvaluateForces(m);
  EXPECT_EQ(m.F.value(), 0);
  EXPECT_EQ(m.ALF.value(), 0.3);
  EXPECT_EQ(m.FX2.value(), 0);

  // Almost straight above: RX is taken as 0.0001 m for the angle and its
  // sign, the distance stays the true one.
  m.Y(3) = -1e-7;
  m.Y(4) = 0.5;
  EvaluateForces(m);
  EXPECT_NEAR(m.R12.value(), 0.5, 1e-12);
  EXPECT_EQ(m.RX.value(), -0.0001);
  EXPECT_NEAR(m.ALF.value(), std::atan(0.5 / 0.0001), 1e-12);
  EXPECT_NEAR(m.FY2.value(), 100, 1e-3);
  EXPECT_LT(m.FX2.value(), 0);
}

// The motor only has friction while it presses on the floor; the floor takes
// the whole vertical force.
TEST(Forces, MotorFrictionOnlyWhilePressingOnTheFloor) {
  // At phase 0 the unbalance pulls fully sideways and the motor presses
  // with its weight: friction 0.1 * 9.8 against the motion.
  struct Case {
    double vx, friction;
  } cases[] = {{2, -0.98}, {-2, 0.98}, {0, 0}};
  for (const Case& k : cases) {
    Dadeza m = Record(1);
    m.SpeedFactor = 1;
    m.V0 = 10;
    m.TT = 0;
    m.F0 = 5;
    m.C = 100;
    m.KF = 0.1;
    m.Y(3) = 0.05;
    m.Y(13) = k.vx;
    EvaluateForces(m);
    EXPECT_NEAR(m.FP.value(), -9.8, 1e-12);
    EXPECT_NEAR(m.FX2.value(), -100 * 0.05 + 5 + k.friction, 1e-12) << k.vx;
    EXPECT_EQ(m.FY2.value(), 0);
  }

  // Lifted by the unbalance (sin phase = 1, F0 above the weight): no friction.
  Dadeza m = Record(1);
  m.SpeedFactor = 1;
  m.V0 = 1;
  m.TT = kPi / 2;
  m.F0 = 20;
  m.KF = 0.5;
  m.Y(13) = 3;
  EvaluateForces(m);
  EXPECT_NEAR(m.FP.value(), 10.2, 1e-9);
  EXPECT_NEAR(m.FX2.value(), 20 * std::cos(kPi / 2), 1e-12);
}

TEST(Forces, GasForceFollowsTheCrankPosition) {
  struct Case {
    double fi3, w3, fp;
  } cases[] = {
      {0.5, 1, 10},              // pin above the axis, turning forwards: the working stroke
      {-0.5, 1, 2},              // pin below: a fifth
      {0.5, -1, 2},              // turning backwards: a fifth on both sides
      {-0.5, -1, 2}, {0, 0, 0},  // dead centre
      {2.5, 1, 0},               // pin left of x = -1
      {-2.5, -1, 0},
  };
  for (const Case& k : cases) {
    Dadeza m = Record(8);
    m.RK = 1;
    m.LH = 1.5;
    m.F0 = 10;
    m.Y(9) = k.fi3;
    m.Y(19) = k.w3;
    EvaluateForces(m);
    EXPECT_EQ(m.FP.value(), k.fp) << k.fi3 << " " << k.w3;
    EXPECT_NEAR(m.X3.value(), std::cos(k.fi3) - 1, 1e-15);
    // The pin's place is computed, not integrated.
    EXPECT_EQ(m.Y(5).value(), 0);
  }
}

}  // namespace
}  // namespace vantelo
