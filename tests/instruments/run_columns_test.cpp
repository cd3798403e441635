// What the examples record: the accuracy figures against values worked out
// by hand and against the exact answers over real runs, the analog chains and
// the truck against the book's numbers.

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
  rig.Record();
  EXPECT_NEAR(rig.Last(QStringLiteral("x точное")), std::numbers::pi / 80, 1e-15);
  EXPECT_NEAR(rig.Last(QStringLiteral("ошибка x")), 0.001, 1e-15);

  // The real run stays on the growing resonance curve.
  rig.Start();
  for (int i = 0; i < 400; ++i) {
    rig.Tick();
  }
  const double t = rig.Last(QStringLiteral("t"));
  EXPECT_NEAR(t, 2.0, 1e-9);
  EXPECT_NEAR(rig.Last(QStringLiteral("смещение x")), t / 4 * std::sin(10 * t), 1e-6);
  EXPECT_LT(std::fabs(rig.Last(QStringLiteral("ошибка x"))), 1e-6);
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
  rig.Record();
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
  EXPECT_NEAR(rig.Last(QStringLiteral("t")) - error, 100.0 / 9, 1e-12);
  EXPECT_LT(std::fabs(rig.Last(QStringLiteral("ошибка x Ахиллеса"))), 1e-9);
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
  rig.Record();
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
  rig.Record();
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
  EXPECT_GT(std::fabs(rig.Last(QStringLiteral("vx шара 2"))), 0.1);  // they did collide
}

// The analog chains record their own time and the voltages and levels the
// book quotes; the level of every vessel follows the voltage of its capacitor.
struct ChainCase {
  const char* variant;
  int steps;
  double u1, u2, u3, u0;
};

TEST(RunColumns, AnalogChainsRecordTheBooksVoltagesAndLevels) {
  for (const ChainCase& k :
       {ChainCase{"1", 1000, 2.50, 2.50, 2.49, 2.51}, ChainCase{"4", 3000, 7.50, 5.00, 2.50, 10},
        ChainCase{"2", 3000, 0.10, 0.08, 0.04, 0.12}}) {
    SCOPED_TRACE(k.variant);
    RunRig rig(5);
    rig.c.Text4.SetText(QString::fromLatin1(k.variant));
    rig.Start();
    for (int i = 0; i < k.steps; ++i) {
      rig.Tick();
    }
    EXPECT_NEAR(rig.Last(QStringLiteral("t")), k.steps * 0.01, 1e-9);
    const double u[] = {k.u0, k.u1, k.u2, k.u3};
    for (int i = 0; i <= 3; ++i) {
      const QString n = QString::number(i);
      const double voltage = rig.Last(QStringLiteral("напряжение U(%1)").arg(n));
      EXPECT_NEAR(voltage, u[i], 0.005) << i;
      EXPECT_NEAR(rig.Last(QStringLiteral("уровень h(%1)").arg(n)), voltage, 1e-9) << i;
    }
  }
}

// The truck's defaults: heading 271 from (50; 75). The first decision turns
// it by rule 2 with the wheels at 30 degrees to 286; after 54 decisions, a
// second each, it leaves the field along the centre line.
TEST(RunColumns, TruckRecordsPlaceHeadingAndWheels) {
  RunRig rig(6);
  rig.Start();
  rig.Tick();
  EXPECT_EQ(rig.Last(QStringLiteral("номер правила")), 2);
  EXPECT_EQ(rig.Last(QStringLiteral("угол поворота руля")), 30);
  EXPECT_EQ(rig.Last(QStringLiteral("курс")), 286);
  EXPECT_EQ(rig.Last(QStringLiteral("t")), 1);
  while (rig.c.Timer2.Enabled()) {
    rig.Tick();
  }
  EXPECT_EQ(rig.history.Rows(), 54);
  EXPECT_EQ(rig.Last(QStringLiteral("t")), 54);
  EXPECT_NEAR(rig.Last(QStringLiteral("x")), 50.07, 0.01);
  EXPECT_NEAR(rig.Last(QStringLiteral("y")), -1.5, 0.1);
  EXPECT_EQ(rig.Last(QStringLiteral("номер правила")), 8);
}

}  // namespace
}  // namespace vantelo
