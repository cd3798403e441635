// Example 7, the impact: two equal balls, one from the left at 1 m/s, one
// from below, meet near the origin and push each other apart along the line
// of their centres while they overlap, like two springs.
#include <QCoreApplication>
#include <algorithm>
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
      "В этом примере изменяется начальная суммарная скорость 2-го шара V0, т.е. "
      "летящего снизу вверх и жесткость шаров C1=C2=C, которую можно задать "
      "в окошке Alfa0 с размерностью н/м. При этом скорость первого "
      "шара летящего слева направо всегда 1 м/с, а массы обоих шаров по 1 кг, "
      "а при C1=C2=C суммарная жесткость шаров при ударе будет C/2."
      "Синие линии - это суммарная сила при ударе и ее проекции на оси "
      "X и Y, а красные линии это скорости шаров при ударе. ")};
}

constexpr auto PreparePicture = FreshSurface<400, 400>;

void ShowDefaults(Dadeza& m, Controls& ui) {
  ShowDescription(Description(), m, ui);
  m.V0 = 10;
  PreparePicture(m, ui);
  ui.Text4.SetText(QStringLiteral("400"));
}

void Start(Dadeza& m, FormFields&, Controls& ui) {
  RunWithStartTrap(ui, [&] {
    ClearState(m);
    m.M1 = 1;
    m.M2 = 1;
    m.H = 0.001;
    // Ball 1 comes from the left, ball 2 from below; their paths cross at the origin.
    m.X1 = -1.107;
    m.Y1 = 0;
    m.VX1 = 1;
    m.VY1 = 0;
    m.X2 = 0;
    m.Y2 = -4.707;
    m.VX2 = 0;
    m.VY2 = m.V0 * m.SpeedFactor;
    m.RB = 0.5;
    // Two equal springs in series: the contact is half as stiff as one ball.
    m.C = ReadBox(ui.Text4) / 2;
    m.SC = 1;
    m.SV = 5;
    m.SF = 20;
    m.X2SO = m.X2 / m.SC;
    m.Y2SO = m.Y2 / m.SC;
    m.X2S = m.X2 / m.SC;
    m.Y2S = m.Y2 / m.SC;
    m.XV2 = m.X2SO;
    m.YV2 = m.VY2 / m.SV + m.Y2SO;
    m.X1SO = m.X1 / m.SC;
    m.Y1SO = m.Y1 / m.SC;
    m.X1S = m.X1 / m.SC;
    m.Y1S = m.Y1 / m.SC;
    m.XV1 = m.VX1 / m.SV + m.X1SO;
    m.YV1 = m.Y1SO;
    m.T = 0;
    m.TRAJ = 1;
    m.TPlot = 0;
    m.Y(1) = m.X1;
    m.Y(11) = m.VX1;
    m.Y(4) = m.Y2;
    m.Y(14) = m.VY2;
    StartTimer(ui, 1);
  });
}

// Two balls of radius RB pushing each other apart along the line of centres
// while they overlap.
template <typename Record>
void Forces(Record& m) {
  m.RX = m.X2 - m.X1;
  m.RY = m.Y2 - m.Y1;
  m.R12 = Sqr(m.RX * m.RX + m.RY * m.RY);
  m.F = 0;
  if (2 * m.RB >= m.R12) {
    if (m.RX != 0) {
      // Keeps RY / RX finite when the centres are almost straight above each other.
      if (0.0001 * m.RB > Abs(m.RX)) {
        m.RX = Sgn(m.RX) * 0.0001;
      }
      m.ALF = Atn(Abs(m.RY / m.RX));
    }
    m.F = (2 * m.RB - m.R12) * m.C;
    m.FX1 = -m.F * Cos(m.ALF);
    if (m.RX < 0) {
      m.FX1 = -m.FX1;
    }
    m.FY1 = -m.F * Sin(m.ALF);
    if (m.RY < 0) {
      m.FY1 = -m.FY1;
    }
    m.FX2 = m.F * Cos(m.ALF);
    if (m.RX < 0) {
      m.FX2 = -m.FX2;
    }
    m.FY2 = m.F * Sin(m.ALF);
    if (m.RY < 0) {
      m.FY2 = -m.FY2;
    }
  }
}

// Both balls with their arrows and trajectories, and both speeds.
void Figures(Dadeza& m, Controls& ui) {
  Pen pen(ui.Picture1);
  Erased erased;
  EraseBodies(m, pen, erased);
  pen.Circle(m.X2S, m.Y2S, m.RB / m.SC, EraseColour);
  erased.body2.Circle(m.RB / m.SC);
  pen.Arrow(m.XF1, m.YF1, m.X1S, m.Y1S, EraseColour);
  erased.body1.Arrow(m.XF1, m.YF1);
  pen.Arrow(m.XV1, m.YV1, m.X1S, m.Y1S, EraseColour);
  erased.body1.Arrow(m.XV1, m.YV1);
  // The tip of the new force arrow of ball 1 is ready before the common update.
  m.XF1 = m.X1 / m.SC + m.FX1 / m.SF;
  m.YF1 = m.Y1 / m.SC + m.FY1 / m.SF;
  EraseBody2(m, pen, erased);
  MoveDrawnPositions(m);
  DrawBodies(m, pen);
  pen.Circle(m.X2S, m.Y2S, m.RB / m.SC, Green);
  pen.Arrow(m.XF1, m.YF1, m.X1S, m.Y1S, Blue);
  pen.Arrow(m.XV1, m.YV1, m.X1S, m.Y1S, Red);
  if (m.TRAJ == 1) {
    pen.Line(m.X1SO, m.Y1SO, m.X1S, m.Y1S, Red);
    m.Trail1.Extend(pen, Red, m.X1SO, m.Y1SO, m.X1S, m.Y1S, erased.body1);
  }
  ShowReadout(ui.Text5, m.V1);
  ShowReadout(ui.Text6, m.V2);
  DrawBody2(m, pen, erased);
}

// How deep the balls press into each other.
double Overlap(const Dadeza& m) {
  const double r = Hypot(m.X2.value() - m.X1.value(), m.Y2.value() - m.Y1.value());
  return std::max(0.0, 2 * m.RB.value() - r);
}

// The energy of the two balls with the spring of their overlap.
double Energy(const Dadeza& m) {
  const double overlap = Overlap(m);
  const double v1 = m.VX1.value() * m.VX1.value() + m.VY1.value() * m.VY1.value();
  const double v2 = m.VX2.value() * m.VX2.value() + m.VY2.value() * m.VY2.value();
  return m.M1.value() * v1 / 2 + m.M2.value() * v2 / 2 + m.C.value() * overlap * overlap / 2;
}

// Momentum and energy are conserved: how far they drifted since the start
// judges the step.
class Readings : public ExampleReadings {
 public:
  explicit Readings(const Dadeza& start) {
    Add(QT_TRANSLATE_NOOP("Examples", "импульс"), units::kMomentum);
    Add(QT_TRANSLATE_NOOP("Examples", "энергия"), units::kJoule);
    Add(QT_TRANSLATE_NOOP("Examples", "дрейф импульса"), "", true);
    Add(QT_TRANSLATE_NOOP("Examples", "дрейф энергии"), "", true);
    const Dadeza m = StartOfRun(start);
    energy0_ = Energy(m);
    px0_ = m.M1.value() * m.VX1.value() + m.M2.value() * m.VX2.value();
    py0_ = m.M1.value() * m.VY1.value() + m.M2.value() * m.VY2.value();
    momentum0_ = Hypot(px0_, py0_);
  }
  void Read(const Dadeza& m, double* values) override {
    const double px = m.M1.value() * m.VX1.value() + m.M2.value() * m.VX2.value();
    const double py = m.M1.value() * m.VY1.value() + m.M2.value() * m.VY2.value();
    values[0] = Hypot(px, py);
    values[1] = Energy(m);
    values[2] = Hypot(px - px0_, py - py0_) / momentum0_;
    values[3] = (Energy(m) - energy0_) / std::fabs(energy0_);
  }

 private:
  double energy0_, px0_, py0_, momentum0_;
};

// Both speeds, as the readouts show them, the balls' places and velocities,
// and the force between them.
constexpr RecordedQuantity kRecorded[] = {
    kRecordedTime,
    {QT_TRANSLATE_NOOP("Examples", "скорость шара 1"), units::kMetrePerSecond,
     [](const StepState& s) { return Hypot(s.m.VX1.value(), s.m.VY1.value()); }},
    {QT_TRANSLATE_NOOP("Examples", "скорость шара 2"), units::kMetrePerSecond,
     [](const StepState& s) { return Hypot(s.m.VX2.value(), s.m.VY2.value()); }},
    {QT_TRANSLATE_NOOP("Examples", "сила удара F"), units::kNewton,
     [](const StepState& s) { return Overlap(s.m) * s.m.C.value(); }},
    {QT_TRANSLATE_NOOP("Examples", "x шара 1"), units::kMetre, ModelValue<&Dadeza::X1>},
    {QT_TRANSLATE_NOOP("Examples", "y шара 1"), units::kMetre, ModelValue<&Dadeza::Y1>},
    {QT_TRANSLATE_NOOP("Examples", "x шара 2"), units::kMetre, ModelValue<&Dadeza::X2>},
    {QT_TRANSLATE_NOOP("Examples", "y шара 2"), units::kMetre, ModelValue<&Dadeza::Y2>},
    {QT_TRANSLATE_NOOP("Examples", "vx шара 1"), units::kMetrePerSecond, ModelValue<&Dadeza::VX1>},
    {QT_TRANSLATE_NOOP("Examples", "vy шара 1"), units::kMetrePerSecond, ModelValue<&Dadeza::VY1>},
    {QT_TRANSLATE_NOOP("Examples", "vx шара 2"), units::kMetrePerSecond, ModelValue<&Dadeza::VX2>},
    {QT_TRANSLATE_NOOP("Examples", "vy шара 2"), units::kMetrePerSecond, ModelValue<&Dadeza::VY2>},
};

}  // namespace

const Example& ImpactExample() {
  static const Example example{
      .entry = QT_TRANSLATE_NOOP("Examples", "7-Удар"),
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
