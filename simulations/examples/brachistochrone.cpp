// Example 4, the brachistochrone: two balls race without friction from A to
// B, body 2 down the straight chute, body 3 down the cycloid, drawn as 40
// chords. The slider gives their start speed.
#include <QCoreApplication>
#include <cmath>

#include "engine/figures.h"
#include "engine/readout.h"
#include "simulations/example.h"
#include "simulations/start_trap.h"

namespace vantelo {
namespace {

QStringList Description() {
  return {QCoreApplication::translate("Examples",
                                      "В этом примере изменяется начальная суммарная скорость тел "
                                      "в начале траектории, а когда последнее тело достигнет "
                                      "конечной точки, т.е. координата X будет больше 9 м, то "
                                      "в окошке T будет показано время движения последнего тела "
                                      "до точки с координатами X=9 м и Y=-2.45 м, а во время "
                                      "движения в окошке L выводится текущая координата X тела "
                                      "движущегося по прямой и в окошке T текущее время. "
                                      "На рисунке также выводятся два графика изменения скорости "
                                      "тел движущихся по разным траекториям в функции времени. ")};
}

constexpr auto PreparePicture = FreshSurface<400, 400>;

void ShowDefaults(Dadeza& m, Controls& ui) {
  ShowDescription(Description(), m, ui);
  PreparePicture(m, ui);
  ui.Slider1.SetValue(10);
}

// Draws both chutes.
void Start(Dadeza& m, FormFields&, Controls& ui) {
  RunWithStartTrap(ui, [&] {
    ClearState(m);
    Pen pen(ui.Picture1);
    m.M1 = 300;
    m.M2 = 1;
    m.M3 = 1;
    m.RB = 0;
    m.H = 0.008;
    // Body 1 marks the end point B; both balls start at A.
    m.X1 = 9;
    m.Y1 = -2.45;
    m.X2 = -9;
    m.Y2 = 9;
    m.X3 = -9;
    m.Y3 = 9;
    m.ALF = Atn((m.Y2 - m.Y1) / (m.X1 - m.X2));
    m.VX2 = m.V0 * Cos(m.ALF);
    m.VY2 = -m.V0 * Sin(m.ALF);
    m.SC = 2;
    m.SV = 10;
    m.SF = 10;
    pen.Line(m.X2 / m.SC, m.Y2 / m.SC, m.X1 / m.SC, m.Y1 / m.SC, Colour1);

    // The cycloid through A whose lowest point lies at B's height, as 40
    // chords over one arch; each chord's slope, positive going down.
    m.XK(0) = m.X2;
    m.YK(0) = m.Y2;
    m.RK = (m.Y2 - m.Y1) / (1 - Cos(m.PI));
    for (m.I = 1; m.I <= 40; ++m.I) {
      m.Fi2 = 2 * m.PI * m.I / 40;
      m.XK(m.I) = (m.Fi2 - Sin(m.Fi2)) * m.RK + m.X2;
      m.YK(m.I) = m.Y2 - (1 - Cos(m.Fi2)) * m.RK;
      pen.Line(m.XK(m.I - 1) / m.SC, m.YK(m.I - 1) / m.SC, m.XK(m.I) / m.SC, m.YK(m.I) / m.SC,
               Colour1);
      m.RX = m.XK(m.I) - m.XK(m.I - 1);
      m.RY = m.YK(m.I - 1) - m.YK(m.I);
      m.ANGK(m.I) = Atn(m.RY / m.RX);
    }
    // Beyond the curve the chute is level.
    for (m.I = 41; m.I <= 60; ++m.I) {
      m.ANGK(m.I) = 0;
    }
    m.VX3 = m.V0 * Cos(m.ANGK(1));
    m.VY3 = -m.V0 * Sin(m.ANGK(1));

    m.X1S = m.X2 / m.SC;
    m.Y1S = m.Y2 / m.SC;
    m.X2SO = m.X2 / m.SC;
    m.Y2SO = m.Y2 / m.SC;
    m.X2S = m.X2 / m.SC;
    m.Y2S = m.Y2 / m.SC;
    m.XV2 = m.VX2 / m.SV + m.X2SO;
    m.YV2 = m.VY2 / m.SV + m.Y2SO;
    m.X3SO = m.X2 / m.SC;
    m.Y3SO = m.Y3 / m.SC;
    m.X3S = m.X3 / m.SC;
    m.Y3S = m.Y3 / m.SC;
    m.XV3 = m.VX3 / m.SV + m.X3SO;
    m.YV3 = m.VY3 / m.SV + m.Y3SO;
    m.T = 0;
    m.TPlot = 0;
    m.TRAJ = 1;
    m.K = 1;
    m.KOld = 1;
    m.Y(1) = 9;
    m.Y(2) = -2.45;
    m.Y(3) = -9;
    m.Y(4) = 9;
    m.Y(5) = -9;
    m.Y(6) = 9;
    m.Y(13) = m.VX2;
    m.Y(14) = m.VY2;
    m.Y(15) = m.VX3;
    m.Y(16) = m.VY3;
    StartTimer(ui, 1);
  });
}

// Both balls slide without friction: gravity's component along the chute.
// Body 2 follows the straight chute, body 3 the current chord K of the curve.
template <typename Record>
void Forces(Record& m) {
  m.FX2 = m.M2 * kGravity * Sin(m.ALF) * Cos(m.ALF);
  m.FY2 = -m.M2 * kGravity * Sin(m.ALF) * Sin(m.ALF);
  const auto theta = m.ANGK(m.K);
  m.FX3 = m.M3 * kGravity * Sin(theta) * Cos(theta);
  m.FY3 = -m.M3 * kGravity * Sin(theta) * Sin(theta);
}

// The chord the ball on the curve is over now (on a node or off the chute it
// stays), and its velocity turned along a newly entered chord, keeping the
// speed. A ball that skipped a chord in one step is not turned again until
// it comes back to the chord after the last one it was turned onto. The part
// of the figures that changes the state.
template <typename Record>
void TurnOntoChord(Record& m) {
  for (m.I = 1; m.I <= 41; ++m.I) {
    if (m.XK(m.I - 1) < m.X3 && m.X3 < m.XK(m.I)) {
      m.K = CInt16(m.I);
    }
  }
  if (m.K == m.KOld + 1) {
    m.V3 = Sqr(m.VX3 * m.VX3 + m.VY3 * m.VY3);
    m.VX3 = m.V3 * Cos(m.ANGK(m.K));
    m.VY3 = -m.V3 * Sin(m.ANGK(m.K));
    m.Y(15) = m.VX3;
    m.Y(16) = m.VY3;
    m.KOld = m.K;
  }
}

// Erases the ball on the curve at its old place, noting in `erased` what it
// covered there, and takes its new place.
void EraseChuteBall(Dadeza& m, Pen& pen, ErasedAround& erased) {
  pen.Circle(m.X3S, m.Y3S, BodyMarkRadius, EraseColour);
  erased.Circle(BodyMarkRadius);
  pen.Arrow(m.XV3, m.YV3, m.X3S, m.Y3S, EraseColour);
  erased.Arrow(m.XV3, m.YV3);
  m.X3SO = m.X3S;
  m.X3S = m.X3 / m.SC;
  m.Y3SO = m.Y3S;
  m.Y3S = m.Y3 / m.SC;
}

// Draws the ball on the curve and mends its track where `erased` crossed it,
// turns its velocity onto a newly entered chord, plots both speeds, shows the
// readouts and ends the race.
void DrawChuteBall(Dadeza& m, Controls& ui, Pen& pen, const ErasedAround& erased) {
  pen.Circle(m.X3S, m.Y3S, BodyMarkRadius, Blue);
  pen.Line(m.X3SO, m.Y3SO, m.X3S, m.Y3S, Red);  // the curve's ball always leaves its track
  m.Trail3.Extend(pen, Red, m.X3SO, m.Y3SO, m.X3S, m.Y3S, erased);
  pen.Arrow(m.XV3, m.YV3, m.X3S, m.Y3S, Red);

  TurnOntoChord(m);
  m.V3 = Sqr(m.VX3 * m.VX3 + m.VY3 * m.VY3);
  m.V2 = Sqr(m.VX2 * m.VX2 + m.VY2 * m.VY2);

  const Real x = 3 * m.TPlot - 5;
  pen.Point(x, m.V2 / m.SV - 4, Blue);
  pen.Point(x, m.V3 / m.SV - 4, Red);

  ShowReadout(ui.Text5, m.TT);
  ShowReadout(ui.Text6, m.X2);
  if (m.X3 > 9 && m.X2 > 9) {
    ui.Timer2.SetEnabled(false);
  }
}

void Figures(Dadeza& m, Controls& ui) {
  Pen pen(ui.Picture1);
  Erased erased;
  EraseBodies(m, pen, erased);
  EraseBody2(m, pen, erased);
  EraseChuteBall(m, pen, erased.body3);
  MoveDrawnPositions(m);
  DrawBodies(m, pen);
  DrawBody2(m, pen, erased);
  DrawChuteBall(m, ui, pen, erased.body3);
}

// Both speeds, as the traces show them, and both places.
constexpr RecordedQuantity kRecorded[] = {
    kRecordedTime,
    {QT_TRANSLATE_NOOP("Examples", "скорость тела на прямой"), units::kMetrePerSecond,
     [](const StepState& s) { return Hypot(s.m.VX2.value(), s.m.VY2.value()); }},
    {QT_TRANSLATE_NOOP("Examples", "скорость тела на циклоиде"), units::kMetrePerSecond,
     [](const StepState& s) { return Hypot(s.m.VX3.value(), s.m.VY3.value()); }},
    {QT_TRANSLATE_NOOP("Examples", "x тела на прямой"), units::kMetre, ModelValue<&Dadeza::X2>},
    {QT_TRANSLATE_NOOP("Examples", "y тела на прямой"), units::kMetre, ModelValue<&Dadeza::Y2>},
    {QT_TRANSLATE_NOOP("Examples", "x тела на циклоиде"), units::kMetre, ModelValue<&Dadeza::X3>},
    {QT_TRANSLATE_NOOP("Examples", "y тела на циклоиде"), units::kMetre, ModelValue<&Dadeza::Y3>},
};

}  // namespace

const Example& BrachistochroneExample() {
  static const Example example{
      .entry = QT_TRANSLATE_NOOP("Examples", "4-Брахистохрона"),
      .description = Description,
      .picture = ExamplePicture::Picture1,
      .showDefaults = ShowDefaults,
      .preparePicture = PreparePicture,
      .speedFromSlider = true,
      .usesStartSpeed = true,
      .start = Start,
      .step = IntegratedStep<Forces<Dadeza>, Figures>,
      .selfStepping = false,
      .rightHandSide = RightHandSide<Forces<Dadeza>>,
      .uncheckedStep = UncheckedStep<Forces<UncheckedState>, TurnOntoChord<UncheckedState>>,
      .recorded = kRecorded,
      .readings = nullptr,
      .linked = true,
  };
  return example;
}

}  // namespace vantelo
