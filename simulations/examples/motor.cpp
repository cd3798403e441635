// Example 1, the engine: an electric motor (body 2) on a spring mount,
// shaken by its rotor's unbalance and held back by friction on the floor.
// Body 1 is too heavy to move; its drawn place is the rotor's axis.
#include <QCoreApplication>
#include <cmath>

#include "engine/figures.h"
#include "engine/readout.h"
#include "platform/number_text.h"
#include "simulations/example.h"
#include "simulations/start_trap.h"

namespace vantelo {
namespace {

QStringList Description() {
  return {QCoreApplication::translate(
      "Examples",
      "В этом примере изменяется скорость вращения ротора V0 в рад/сек "
      "и коэффициент трения в окошке Alfa0, а на рисунке выводится "
      "амплитуда колебаний двигателя (синяя линия) внизу экрана и "
      "амплитуды изменения силы упругости пружины (красная линия, масштаб 1:1), "
      "силы трения в плоскости скольжения (черная линия, масштаб увеличен в 10 раз) и "
      "горизонтальной составляющей центробежной силы от дисбаланса "
      "ротора (зеленая линия, масштаб увеличен в 2 раза) вверху экрана. "
      "А к центру масс электродвигателя приложена суммарная сила в "
      "плоскости X (синяя линия) от этих сил и скорость массы "
      "электродвигателя в плоскости X (красная линия). ")};
}

constexpr auto PreparePicture = FreshSurface<400, 400>;

void ShowDefaults(Dadeza& m, Controls& ui) {
  ShowDescription(Description(), m, ui);
  m.V0 = 10;
  PreparePicture(m, ui);
  ui.Text4.SetText(NumToText(0.1));
}

void Start(Dadeza& m, FormFields&, Controls& ui) {
  RunWithStartTrap(ui, [&] {
    ClearState(m);
    // Body 1 is too heavy to move: only the motor (body 2) takes part.
    m.M1 = Pow(10, 20) * 1;
    m.M2 = 1;
    m.H = 0.005;
    m.Y2 = 0.5;
    m.SC = 1;
    m.SV = 10;
    m.SF = 100;
    m.RB = 1;
    m.F0 = 5;
    m.C = 100;
    m.KF = ReadBox(ui.Text4);
    m.X2S = 0;
    m.Y2S = m.Y2 / m.SC;
    m.T = 0;
    m.TRAJ = 0;
    m.TPlot = -5;  // the traces start at the left edge
    m.Y(4) = m.Y2S;
    StartTimer(ui, 1);
  });
}

// The motor on its spring mount, shaken by the rotating unbalance and held
// back by friction while it presses on the floor.
template <typename Record>
void Forces(Record& m) {
  const auto phase = m.SpeedFactor * m.V0 * m.TT;
  m.FY2 = -kGravity * m.M2 + m.F0 * Sin(phase);
  m.FP = m.FY2;
  m.FX2 = -m.C * m.X2 + m.F0 * Cos(phase);
  if (m.FY2 <= 0) {
    m.FX2 = m.FX2 - (-m.FY2 * m.KF) * Sgn(m.VX2);
  }
  // The floor takes whatever is left: the motor never lifts off.
  m.FY2 = 0;
}

// The motor's body, 2.4 wide and 1 high, centred at (x, y).
void MotorBody(Pen& pen, Real x, Real y, Colour colour) {
  pen.Line(x - 1.2, y + 0.5, x + 1.2, y + 0.5, colour);
  pen.Line(x - 1.2, y - 0.5, x + 1.2, y - 0.5, colour);
  pen.Line(x - 1.2, y + 0.5, x - 1.2, y - 0.5, colour);
  pen.Line(x + 1.2, y + 0.5, x + 1.2, y - 0.5, colour);
}

// Moves the motor and its rotor and adds the four force traces, after the
// drawn positions are updated and before the common figures.
void DrawMotor(Dadeza& m, Pen& pen) {
  MotorBody(pen, m.X2SO, m.Y2S, EraseColour);
  pen.Line(m.X1SO, m.Y1SO, m.X3S, m.Y3S, EraseColour);
  pen.Circle(m.X3S, m.Y3S, 0.2, EraseColour);

  // Body 1 is not simulated here: its drawn place is the rotor's axis above
  // the motor's centre, and body 3's the unbalance mass turning round it.
  m.X1S = m.X2S;
  m.Y1S = m.Y2S + 1.2;
  const Real phase = m.SpeedFactor * m.V0 * m.TT;
  m.X3S = Cos(phase) * 0.7 + m.X2S;
  m.Y3S = Sin(phase) * 0.7 + m.Y1S;

  pen.Line(m.X1S, m.Y1S, m.X3S, m.Y3S, Green);
  pen.Circle(m.X3S, m.Y3S, 0.2, Green);
  MotorBody(pen, m.X2S, m.Y2S, Green);

  // Displacement, unbalance force (doubled), spring force and friction
  // (ten times enlarged) against time.
  pen.Point(m.TPlot, m.X2S - 3, Blue);
  pen.Point(m.TPlot, 2 * m.F0 * Cos(phase) / m.SF + 3, Green);
  pen.Point(m.TPlot, m.C * m.X2S / m.SF + 4, Red);
  pen.Point(m.TPlot, m.KF * 10 * m.FP * Sgn(m.VX2) / m.SF + 4, Colour1);
}

void Figures(Dadeza& m, Controls& ui) {
  Pen pen(ui.Picture1);
  Erased erased;
  EraseBodies(m, pen, erased);
  EraseBody2(m, pen, erased);
  MoveDrawnPositions(m);
  DrawMotor(m, pen);
  DrawBodies(m, pen);
  DrawBody2(m, pen, erased);
}

// Without friction, from rest at the centre, the driven oscillator
// x'' = -(C/M2) x + (F0/M2) cos(w t) has an exact solution.
class Readings : public ExampleReadings {
 public:
  explicit Readings(const Dadeza& start)
      : omega_((start.SpeedFactor * start.V0).value()),
        omega0_(std::sqrt(start.C.value() / start.M2.value())),
        f0PerMass_(start.F0.value() / start.M2.value()) {
    if (start.KF.value() == 0 && start.Y(3).value() == 0 && start.Y(13).value() == 0 &&
        start.C.value() > 0) {
      Add(QT_TRANSLATE_NOOP("Examples", "x точное"), units::kMetre);
      Add(QT_TRANSLATE_NOOP("Examples", "ошибка x"), units::kMetre, true);
    }
  }
  void Read(const Dadeza& m, double* values) override {
    if (Columns().empty()) {
      return;
    }
    values[0] = Exact(m.T.value());
    values[1] = m.X2.value() - Exact(m.T.value());
  }

 private:
  double Exact(double t) const {
    if (std::fabs(omega_ - omega0_) <= 1e-12 * omega0_) {
      return f0PerMass_ / (2 * omega_) * t * std::sin(omega_ * t);
    }
    return f0PerMass_ / (omega0_ * omega0_ - omega_ * omega_) *
           (std::cos(omega_ * t) - std::cos(omega0_ * t));
  }
  double omega_, omega0_, f0PerMass_;
};

// The three horizontal forces on the motor, whose sum moves it, as the
// traces show them (the spring's drawn with the opposite sign).
double SpringForce(const StepState& s) {
  return -s.m.C.value() * s.m.X2.value();
}
double FrictionForce(const StepState& s) {
  const double v = s.m.VX2.value();
  return s.m.KF.value() * s.m.FP.value() * ((v > 0) - (v < 0));
}
double UnbalanceForce(const StepState& s) {
  const Dadeza& m = s.m;
  return m.F0.value() * std::cos(m.SpeedFactor.value() * m.V0.value() * m.TT.value());
}

constexpr RecordedQuantity kRecorded[] = {
    kRecordedTime,
    {QT_TRANSLATE_NOOP("Examples", "смещение x"), units::kMetre, ModelValue<&Dadeza::X2>},
    {QT_TRANSLATE_NOOP("Examples", "скорость v"), units::kMetrePerSecond, ModelValue<&Dadeza::VX2>},
    {QT_TRANSLATE_NOOP("Examples", "сила пружины"), units::kNewton, SpringForce},
    {QT_TRANSLATE_NOOP("Examples", "сила трения"), units::kNewton, FrictionForce},
    {QT_TRANSLATE_NOOP("Examples", "центробежная сила по x"), units::kNewton, UnbalanceForce},
};

}  // namespace

const Example& MotorExample() {
  static const Example example{
      .entry = QT_TRANSLATE_NOOP("Examples", "1-Двигатель"),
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
