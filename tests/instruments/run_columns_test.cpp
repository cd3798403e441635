// The accuracy figures against values worked out by hand, and against the
// exact answers over real runs.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/instruments/run_rig.h"

namespace vantelo {
namespace {

TEST(RunColumns, MotorWithoutFrictionAgainstTQuarterSinTenT) {
  RunRig rig(1);
  rig.c.Text4.SetText(QStringLiteral("0"));  // no friction
  rig.Start();
  // Hand-set state: at t = pi/20 the exact x = t/4 sin 10t is pi/80.
  Dadeza& m = rig.form.Model();
  m.T = std::numbers::pi / 20;
  m.X2 = std::numbers::pi / 80 + 0.001;
  rig.history.Record(m, NAN, NAN);
  EXPECT_NEAR(rig.Last(QStringLiteral("X2 точное")), std::numbers::pi / 80, 1e-15);
  EXPECT_NEAR(rig.Last(QStringLiteral("ошибка X2")), 0.001, 1e-15);

  // The real run stays on the growing resonance curve.
  rig.Start();
  for (int i = 0; i < 400; ++i) {
    rig.Tick();
  }
  const double t = rig.Last(QStringLiteral("T"));
  EXPECT_NEAR(t, 2.0, 1e-9);
  EXPECT_NEAR(rig.Last(QStringLiteral("X2")), t / 4 * std::sin(10 * t), 1e-6);
  EXPECT_LT(std::fabs(rig.Last(QStringLiteral("ошибка X2"))), 1e-6);
}

TEST(RunColumns, MotorWithFrictionHasNoExactAnswer) {
  RunRig rig(1);  // the default friction 0.1
  rig.Start();
  EXPECT_TRUE(rig.history.Columns().AccuracyColumns().empty());
}

TEST(RunColumns, ProjectilePositionAndRange) {
  RunRig rig(3);
  rig.Start();
  Dadeza& m = rig.form.Model();
  const double vx = m.Y(13).value(), vy = m.Y(14).value();
  // Three metres ahead and four above the exact parabola at t = 2: five off.
  m.T = 2;
  m.X2 = -2500 + vx * 2 + 3;
  m.Y2 = vy * 2 - 9.8 * 2 * 2 / 2 + 4;
  rig.history.Record(m, NAN, NAN);
  EXPECT_NEAR(rig.Last(QStringLiteral("ошибка положения")), 5, 1e-9);
  EXPECT_TRUE(std::isnan(rig.Last(QStringLiteral("ошибка дальности"))));

  rig.Start();
  while (rig.c.Timer2.Enabled()) {
    rig.Tick();
  }
  // The fourth-order step is exact for a parabola, up to rounding...
  EXPECT_LT(rig.Last(QStringLiteral("ошибка положения")), 1e-8);
  // ...and the flight ends on the first step below ground: past the exact
  // range v^2 sin 2a / g by less than one step's travel.
  const double error = rig.Last(QStringLiteral("ошибка дальности"));
  EXPECT_GE(error, 0);
  EXPECT_LT(error, vx * 0.05);
}

TEST(RunColumns, ZenoMeetingTimeWithinAStep) {
  RunRig rig(0);
  rig.Start();
  while (rig.c.Timer2.Enabled()) {
    rig.Tick();
  }
  // 100 m at 10 - 1 m/s: 100/9 s; the run notices on the step after.
  const double error = rig.Last(QStringLiteral("ошибка времени встречи"));
  EXPECT_GE(error, 0);
  EXPECT_LE(error, 0.01 + 1e-12);
  EXPECT_NEAR(rig.Last(QStringLiteral("T")) - error, 100.0 / 9, 1e-12);
  EXPECT_LT(std::fabs(rig.Last(QStringLiteral("ошибка X2"))), 1e-9);
}

TEST(RunColumns, MarsDriftsWorkedByHand) {
  RunRig rig(2);
  rig.Start();
  // One per cent faster at perihelion: the kinetic energy M2 v^2 / 2 =
  // 2.2281e32 J grows by 2.01 %, against a total of 2.2281e32 - GAM M1 M2 / r
  // = 2.2281e32 - 4.0552e32 = -1.8271e32 J: a drift of 0.0245. The angular
  // momentum grows by exactly one per cent.
  Dadeza& m = rig.form.Model();
  m.X2 = 206.5e9;
  m.Y2 = 0;
  m.VX2 = 0;
  m.VY2 = 26470 * 1.01;
  rig.history.Record(m, NAN, NAN);
  EXPECT_NEAR(rig.Last(QStringLiteral("дрейф энергии")), 0.0245, 0.0001);
  EXPECT_NEAR(rig.Last(QStringLiteral("дрейф момента импульса")), 0.01, 1e-12);

  // Two orbits with the example's step of about two days: both stay small,
  // the angular momentum (central force, exact direction) much smaller.
  rig.Start();
  for (int i = 0; i < 700; ++i) {
    rig.Tick();
  }
  EXPECT_LT(std::fabs(rig.Last(QStringLiteral("дрейф энергии"))), 1e-6);
  EXPECT_LT(std::fabs(rig.Last(QStringLiteral("дрейф момента импульса"))), 1e-6);
}

TEST(RunColumns, ImpactMomentumAndEnergy) {
  RunRig rig(7);
  rig.Start();
  // Ball 1 at 1 m/s along x, ball 2 at 10 m/s along y, both of 1 kg: the
  // momentum is (1, 10). Half a metre per second more for ball 1 moves it
  // by 0.5 of its length sqrt(101).
  Dadeza& m = rig.form.Model();
  m.VX1 = 1.5;
  m.VY1 = 0;
  m.VX2 = 0;
  m.VY2 = 10;
  rig.history.Record(m, NAN, NAN);
  EXPECT_NEAR(rig.Last(QStringLiteral("дрейф импульса")), 0.5 / std::sqrt(101.0), 1e-15);
  EXPECT_NEAR(rig.Last(QStringLiteral("импульс")), std::sqrt(1.5 * 1.5 + 100), 1e-12);

  // Through the collision (the balls meet after about 0.4 s): the contact
  // force acts on both alike, so the momentum keeps, and without damping
  // the spring gives back the energy it took.
  rig.Start();
  for (int i = 0; i < 1500; ++i) {
    rig.Tick();
  }
  EXPECT_LT(rig.Last(QStringLiteral("дрейф импульса")), 1e-12);
  EXPECT_LT(std::fabs(rig.Last(QStringLiteral("дрейф энергии"))), 1e-3);
  EXPECT_GT(std::fabs(rig.Last(QStringLiteral("VX2"))), 0.1);  // they did collide
}

}  // namespace
}  // namespace vantelo
