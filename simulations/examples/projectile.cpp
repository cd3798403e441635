// Example 3, the shell: fired from a gun at the left edge, it flies in
// uniform gravity without air until it is below the ground.
#include <QCoreApplication>
#include <cmath>
#include <optional>

#include "engine/figures.h"
#include "engine/readout.h"
#include "simulations/example.h"
#include "simulations/start_trap.h"

namespace vantelo {
namespace {

QStringList Description() {
  return {QCoreApplication::translate(
      "Examples",
      "В этом примере изменяется начальная суммарная скорость вылета "
      "снаряда из ствола орудия V0 и угол (в градусах) наклона ствола к горизонту, "
      "который можно задать в окошке Alfa0 , а в окошке T будет "
      "показано время когда снаряд коснется земли и в окошке L "
      "будет выведена максимальная дальность полета в метрах. ")};
}

constexpr auto PreparePicture = FreshSurface<400, 400>;

void ShowDefaults(Dadeza& m, Controls& ui) {
  ShowDescription(Description(), m, ui);
  ui.Text4.SetText(QStringLiteral("45"));
  m.V0 = 200;
  PreparePicture(m, ui);
}

void Start(Dadeza& m, FormFields&, Controls& ui) {
  RunWithStartTrap(ui, [&] {
    ClearState(m);
    m.M1 = 200;
    m.M2 = 1;
    m.H = 0.05;
    m.ALF = ReadBox(ui.Text4) * m.PI / 180;
    m.X2 = -2500;
    m.VY2 = m.V0 * m.SpeedFactor * Sin(m.ALF);
    m.VX2 = m.V0 * m.SpeedFactor * Cos(m.ALF);
    m.SC = 500;
    m.SV = m.V0 * m.SpeedFactor / 2;  // the start velocity is drawn 2 units long
    m.SF = 10;
    m.RB = 0;
    m.X2SO = m.X2 / m.SC;
    m.Y2SO = 0;
    m.X2S = m.X2 / m.SC;
    m.Y2S = 0;
    m.XV2 = m.VX2 / m.SV + m.X2SO;
    m.YV2 = m.VY2 / m.SV + m.Y2SO;
    m.T = 0;
    m.TPlot = 0;
    m.TRAJ = 1;
    m.Y(3) = m.X2;
    m.Y(13) = m.VX2;
    m.Y(14) = m.VY2;
    StartTimer(ui, 1);
  });
}

template <typename Record>
void Forces(Record& m) {
  m.FY2 = -m.M2 * kGravity;
  m.FX2 = 0;
}

// The flight ends on the first step that takes the shell below the ground.
bool Landed(const Dadeza& m) {
  return !(m.Y2 >= 0);
}

// The distance from the gun, as the L box shows it.
Real Distance(const Dadeza& m) {
  return m.SC * 5 + m.X2;
}

// Time of flight and distance from the gun, and the end of the flight.
void Figures(Dadeza& m, Controls& ui) {
  DrawCommonFigures(m, ui);
  ShowReadout(ui.Text5, m.T);
  ShowReadout(ui.Text6, Distance(m));
  if (Landed(m)) {
    ui.Timer2.SetEnabled(false);
  }
}

// The place against the exact parabola, and the range where the shell landed
// against the exact range.
class Readings : public ExampleReadings {
 public:
  explicit Readings(const Dadeza& start)
      : x0_(start.Y(3).value()),
        y0_(start.Y(4).value()),
        vx0_(start.Y(13).value()),
        vy0_(start.Y(14).value()) {
    Add(QT_TRANSLATE_NOOP("Examples", "ошибка положения"), units::kMetre, true);
    Add(QT_TRANSLATE_NOOP("Examples", "ошибка дальности"), units::kMetre, true);
  }
  void Read(const Dadeza& m, double* values) override {
    if (!landedAt_ && Landed(m)) {
      landedAt_ = m.X2.value() - x0_;
    }
    const double t = m.T.value();
    const double x = x0_ + vx0_ * t;
    const double y = y0_ + vy0_ * t - kGravity * t * t / 2;
    values[0] = Hypot(m.X2.value() - x, m.Y2.value() - y);
    values[1] = landedAt_ ? *landedAt_ - 2 * vx0_ * vy0_ / kGravity : NAN;
  }

 private:
  double x0_, y0_, vx0_, vy0_;
  std::optional<double> landedAt_;
};

// The shell's place from the gun and its velocity, as the readouts and the
// arrows show them.
constexpr RecordedQuantity kRecorded[] = {
    kRecordedTime,
    {QT_TRANSLATE_NOOP("Examples", "x"), units::kMetre,
     [](const StepState& s) { return Distance(s.m).value(); }},
    {QT_TRANSLATE_NOOP("Examples", "y"), units::kMetre, ModelValue<&Dadeza::Y2>},
    {QT_TRANSLATE_NOOP("Examples", "скорость v"), units::kMetrePerSecond,
     [](const StepState& s) { return Hypot(s.m.VX2.value(), s.m.VY2.value()); }},
    {QT_TRANSLATE_NOOP("Examples", "vx"), units::kMetrePerSecond, ModelValue<&Dadeza::VX2>},
    {QT_TRANSLATE_NOOP("Examples", "vy"), units::kMetrePerSecond, ModelValue<&Dadeza::VY2>},
};

}  // namespace

const Example& ProjectileExample() {
  static const Example example{
      .entry = QT_TRANSLATE_NOOP("Examples", "3-Снаряд"),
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
