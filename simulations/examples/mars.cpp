// Example 2, Mars: the planet (body 2) round the Sun (body 1, fixed at the
// origin by its mass), started at its perihelion.
#include <QCoreApplication>
#include <cmath>

#include "engine/figures.h"
#include "simulations/example.h"
#include "simulations/start_trap.h"

namespace vantelo {
namespace {

QStringList Description() {
  return {QCoreApplication::translate(
      "Examples",
      "В этом примере изменяется начальная суммарная скорость Марса "
      "в точке его перегелия, т.е. точке траектории когда он максимально приближен "
      "к Солнцу (это будет скорость по оси Y). Синие линии это суммарная "
      "сила взаимодействия между Марсом и Солнцем и ее проекции на "
      "оси X и Y, а красные линии это суммарная скорость Марса и ее проекции по осям. ")};
}

constexpr auto PreparePicture = FreshSurface<400, 400>;

void ShowDefaults(Dadeza& m, Controls& ui) {
  ShowDescription(Description(), m, ui);
  m.V0 = 26470;
  PreparePicture(m, ui);
}

void Start(Dadeza& m, FormFields&, Controls& ui) {
  RunWithStartTrap(ui, [&] {
    ClearState(m);
    m.M1 = Pow(10, 30) * 1.974;
    m.M2 = Pow(10, 23) * 6.36;
    m.H = 180000;
    // Perihelion on the x axis, the Sun at the origin.
    m.X2 = Pow(10, 9) * 206.5;
    m.VY2 = m.V0 * m.SpeedFactor;
    m.RB = m.X2;
    // Scales that draw the start point at x = 4, the start velocity 2 units
    // long and the start force 3 units long, whatever the speed.
    m.SC = m.X2 / 4;
    m.SV = m.VY2 / 2;
    m.F = m.GAM * m.M1 * m.M2 / m.X2 / m.X2;
    m.SF = m.F / 3;
    m.X2SO = m.X2 / m.SC;
    m.Y2SO = 0;
    m.X2S = m.X2 / m.SC;
    m.Y2S = 0;
    m.XF2 = m.X2SO - m.F / m.SF;
    m.YF2 = 0;
    m.XV2 = m.X2SO;
    m.YV2 = m.VY2 / m.SV + m.Y2SO;
    m.T = 0;
    m.TRAJ = 1;
    m.TPlot = 0;
    m.Y(3) = m.X2;
    m.Y(14) = m.VY2;
    StartTimer(ui, 50);
  });
}

// The planet (body 2) attracted by the body at body 1's place. The direction
// is kept from the last evaluation when the planet is straight above or below.
template <typename Record>
void Forces(Record& m) {
  m.V2 = Sqr(m.VX2 * m.VX2 + m.VY2 * m.VY2);
  m.RX = m.X2 - m.X1;
  m.RY = m.Y2 - m.Y1;
  m.R12 = Sqr(m.RX * m.RX + m.RY * m.RY);
  if (m.RX != 0) {
    const auto a = Abs(Atn(m.RY / m.RX));
    if (m.RY >= 0) {
      m.ALF = m.RX >= 0 ? a : m.PI - a;
    } else {
      m.ALF = m.RX >= 0 ? 2 * m.PI - a : m.PI + a;
    }
  }
  m.F = m.GAM * m.M1 * m.M2 / m.R12 / m.R12;
  m.FX2 = -m.F * Cos(m.ALF);
  m.FY2 = -m.F * Sin(m.ALF);
}

void Figures(Dadeza& m, Controls& ui) {
  DrawCommonFigures(m, ui);
}

// The distance between the planet and the Sun.
double Distance(const Dadeza& m) {
  return Hypot(m.X2.value() - m.X1.value(), m.Y2.value() - m.Y1.value());
}

// The mechanical energy of the planet in the Sun's field and its angular
// momentum.
double Energy(const Dadeza& m) {
  const double r = Distance(m);
  const double v2 = m.VX2.value() * m.VX2.value() + m.VY2.value() * m.VY2.value();
  return m.M2.value() * v2 / 2 - m.GAM.value() * m.M1.value() * m.M2.value() / r;
}
double AngularMomentum(const Dadeza& m) {
  return m.M2.value() * ((m.X2.value() - m.X1.value()) * m.VY2.value() -
                         (m.Y2.value() - m.Y1.value()) * m.VX2.value());
}

// Both are conserved: how far they drifted since the start judges the step.
class Readings : public ExampleReadings {
 public:
  explicit Readings(const Dadeza& start) {
    Add(QT_TRANSLATE_NOOP("Examples", "энергия"), units::kJoule);
    Add(QT_TRANSLATE_NOOP("Examples", "момент импульса"), units::kAngularMomentum);
    Add(QT_TRANSLATE_NOOP("Examples", "дрейф энергии"), "", true);
    Add(QT_TRANSLATE_NOOP("Examples", "дрейф момента импульса"), "", true);
    const Dadeza m = StartOfRun(start);
    energy0_ = Energy(m);
    momentum0_ = AngularMomentum(m);
  }
  void Read(const Dadeza& m, double* values) override {
    values[0] = Energy(m);
    values[1] = AngularMomentum(m);
    values[2] = (Energy(m) - energy0_) / std::fabs(energy0_);
    values[3] = (AngularMomentum(m) - momentum0_) / std::fabs(momentum0_);
  }

 private:
  double energy0_, momentum0_;
};

// The planet's place and speed and the Sun's pull, as the arrows show them.
constexpr RecordedQuantity kRecorded[] = {
    kRecordedTime,
    {QT_TRANSLATE_NOOP("Examples", "расстояние до Солнца r"), units::kMetre,
     [](const StepState& s) { return Distance(s.m); }},
    {QT_TRANSLATE_NOOP("Examples", "x"), units::kMetre, ModelValue<&Dadeza::X2>},
    {QT_TRANSLATE_NOOP("Examples", "y"), units::kMetre, ModelValue<&Dadeza::Y2>},
    {QT_TRANSLATE_NOOP("Examples", "скорость v"), units::kMetrePerSecond,
     [](const StepState& s) { return Hypot(s.m.VX2.value(), s.m.VY2.value()); }},
    {QT_TRANSLATE_NOOP("Examples", "vx"), units::kMetrePerSecond, ModelValue<&Dadeza::VX2>},
    {QT_TRANSLATE_NOOP("Examples", "vy"), units::kMetrePerSecond, ModelValue<&Dadeza::VY2>},
    {QT_TRANSLATE_NOOP("Examples", "сила притяжения F"), units::kNewton,
     [](const StepState& s) {
       const Dadeza& m = s.m;
       const double r = Distance(m);
       return m.GAM.value() * m.M1.value() * m.M2.value() / r / r;
     }},
};

}  // namespace

const Example& MarsExample() {
  static const Example example{
      .entry = QT_TRANSLATE_NOOP("Examples", "2-Марс"),
      .description = Description,
      .picture = ExamplePicture::Picture1,
      .showDefaults = ShowDefaults,
      .preparePicture = PreparePicture,
      .speedFromSlider = false,
      .usesStartSpeed = true,
      .start = Start,
      .step = IntegratedStep<Forces<Dadeza>, Figures>,
      .selfStepping = false,
      .rightHandSide = RightHandSide<Forces<Dadeza>>,
      .uncheckedStep = UncheckedStep<Forces<UncheckedState>>,
      .recorded = kRecorded,
      .readings = ReadingsFrom<Readings>,
      .linked = true,
  };
  return example;
}

}  // namespace vantelo
