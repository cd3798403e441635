// The sample models against what physics knows of them: exact answers,
// conserved quantities, and example 3 written as a model against the
// built-in example.

#include <gtest/gtest.h>

#include <cmath>

#include "headless/headless_run.h"
#include "models/model.h"

namespace vantelo {
namespace {

std::unique_ptr<Model> Sample(const char* name) {
  return Model::FromFile(QStringLiteral(VANTELO_MODELS_DIR "/%1.toml").arg(QLatin1String(name)));
}

double Get(Model& m, const char* name) {
  return *m.Value(QString::fromUtf8(name));
}

// The largest |figure| named `name` over `steps` steps.
double WorstFigure(Model& m, long steps, const QString& name) {
  double worst = 0;
  for (long i = 0; i < steps; ++i) {
    m.Step();
    for (const Model::Figure& f : m.Figures()) {
      if (f.name == name) {
        worst = std::max(worst, std::fabs(f.value));
      }
    }
  }
  return worst;
}

TEST(SampleModels, EveryOneReadsStartsAndRuns) {
  for (const char* name :
       {"pendulum", "damped_driven", "drag_projectile", "kepler", "predator_prey", "rlc",
        "bouncing_ball", "coupled_pendulums", "projectile"}) {
    auto m = Sample(name);
    EXPECT_FALSE(m->Definition().title.isEmpty()) << name;
    m->Start();
    for (int i = 0; i < 100 && !m->Finished(); ++i) {
      m->Step();
    }
    EXPECT_GT(m->Time(), 0) << name;
  }
}

TEST(SampleModels, PendulumAtSmallAnglesFollowsItsSmallAngleAnswer) {
  auto m = Sample("pendulum");
  ASSERT_EQ(m->SetParameter(QStringLiteral("angle"), 2), std::nullopt);
  m->Start();
  const double theta0 = 2 * M_PI / 180;
  // sin θ < θ lengthens the period by θ₀²/16: over 10 s a phase error of
  // about 2.4e-3, times θ₀.
  EXPECT_LT(WorstFigure(*m, 1000, QStringLiteral("ошибка: theta")), 4e-3 * theta0);
  auto wide = Sample("pendulum");
  ASSERT_EQ(wide->SetParameter(QStringLiteral("angle"), 60), std::nullopt);
  wide->Start();
  // At 60 degrees the answer is plainly wrong, and the energy still holds.
  EXPECT_GT(WorstFigure(*wide, 1000, QStringLiteral("ошибка: theta")), 0.1);
  double drift = 0;
  for (const Model::Figure& f : wide->Figures()) {
    drift = f.name.startsWith(QStringLiteral("дрейф")) ? f.value : drift;
  }
  EXPECT_LT(std::fabs(drift), 1e-7);
}

TEST(SampleModels, DrivenOscillatorSettlesToTheForcedAmplitude) {
  auto m = Sample("damped_driven");
  m->Start();
  const double amplitude = Get(*m, "амплитуда вынужденных колебаний");
  // Free oscillations decay as exp(-c t / 2m): after 60 s, by 6e-6.
  for (int i = 0; i < 6000; ++i) {
    m->Step();
  }
  double largest = 0;
  for (int i = 0; i < 1000; ++i) {  // 10 s, more than two periods of the force
    m->Step();
    largest = std::max(largest, std::fabs(Get(*m, "x")));
  }
  EXPECT_NEAR(largest, amplitude, 1e-3 * amplitude);
}

TEST(SampleModels, DragShortensTheRangeAndLowersTheBestAngle) {
  auto range = [](double k, double alpha) {
    auto m = Sample("drag_projectile");
    EXPECT_EQ(m->SetParameter(QStringLiteral("k"), k), std::nullopt);
    EXPECT_EQ(m->SetParameter(QStringLiteral("alpha"), alpha), std::nullopt);
    m->Start();
    while (!m->Finished()) {
      m->Step();
    }
    return Get(*m, "x");
  };
  // Without drag: v0² sin 2α / g, overshot by less than one step's flight.
  EXPECT_NEAR(range(0, 45), 200.0 * 200 / 9.81, 200 * 0.05);
  EXPECT_LT(range(0.0005, 45), 0.5 * range(0, 45));
  EXPECT_GT(range(0.0005, 38), range(0.0005, 45));
}

TEST(SampleModels, KeplerOrbitKeepsEnergyAndAngularMomentum) {
  auto m = Sample("kepler");
  m->Start();
  for (int i = 0; i < 3000; ++i) {  // three years: several orbits
    m->Step();
  }
  for (const Model::Figure& f : m->Figures()) {
    if (f.accuracy) {
      EXPECT_LT(std::fabs(f.value), 1e-7) << f.name.toStdString();
    }
  }
  EXPECT_LT(Get(*m, "r"), 1.0);  // the orbit is an ellipse inside the start
}

TEST(SampleModels, PredatorAndPreyKeepTheirInvariant) {
  auto m = Sample("predator_prey");
  m->Start();
  EXPECT_LT(WorstFigure(*m, 3000, QStringLiteral("дрейф: инвариант")), 1e-8);
  EXPECT_NE(Get(*m, "x"), 5.0);
}

TEST(SampleModels, RlcCircuitFollowsItsExactAnswer) {
  auto m = Sample("rlc");
  m->Start();
  // About 300 rad/s at h = 1e-4: RK4's error stays near 1e-8 of q0.
  EXPECT_LT(WorstFigure(*m, 2000, QStringLiteral("ошибка: q")), 1e-7);
  // Under way: the charge has swung to the other side and decayed.
  EXPECT_LT(std::fabs(Get(*m, "q")), 0.5);
}

TEST(SampleModels, BouncingBallLosesEnergySquaredOfRestitutionPerBounce) {
  auto m = Sample("bouncing_ball");
  m->Start();
  const double e = 0.8, h = 10;
  // The apex after the first bounce.
  double apex = 0, lastVy = 0;
  int bounces = 0;
  while (bounces < 2) {
    m->Step();
    const double vy = Get(*m, "vy");
    if (vy > 0 && lastVy < 0) {
      ++bounces;
    }
    if (bounces == 1) {
      apex = std::max(apex, Get(*m, "y"));
    }
    lastVy = vy;
  }
  EXPECT_NEAR(apex, e * e * h, 0.01 * h);
}

TEST(SampleModels, CoupledPendulumsBeat) {
  auto m = Sample("coupled_pendulums");
  m->Start();
  EXPECT_LT(WorstFigure(*m, 4000, QStringLiteral("ошибка: a1")), 1e-6);
  // Half a beat period: the first pendulum has given its swing to the second.
  const double beat = Get(*m, "период биений");
  auto half = Sample("coupled_pendulums");
  half->Start();
  while (half->Time() < beat / 2) {
    half->Step();
  }
  double first = 0, second = 0;
  for (int i = 0; i < 400; ++i) {
    half->Step();
    first = std::max(first, std::fabs(Get(*half, "a1")));
    second = std::max(second, std::fabs(Get(*half, "a2")));
  }
  EXPECT_GT(second, 5 * first);
}

// The range of the built-in projectile example at `degrees`, as its "L=" shows it.
double BuiltInRange(double degrees, long& steps) {
  HeadlessControls controls;
  HeadlessRun run(controls);
  RunSetup setup;
  setup.example = 3;
  setup.boxes = {{QStringLiteral("Text4"), QString::number(degrees)}};
  run.Begin(setup);
  steps = run.Go(100000, false);
  return (run.Form().Model().X2 + 2500).value();
}

TEST(SampleModels, ProjectileModelAgreesWithTheBuiltInExample) {
  for (double degrees : {30.0, 45.0, 60.0}) {
    long builtInSteps = 0;
    const double builtIn = BuiltInRange(degrees, builtInSteps);
    auto m = Sample("projectile");
    ASSERT_EQ(m->SetParameter(QStringLiteral("alpha"), degrees), std::nullopt);
    m->Start();
    while (!m->Finished()) {
      m->Step();
    }
    EXPECT_EQ(m->Steps(), builtInSteps) << degrees;
    EXPECT_NEAR(Get(*m, "L"), builtIn, 1e-9 * builtIn) << degrees;
  }
}

}  // namespace
}  // namespace vantelo
