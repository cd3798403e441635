// Example 8, the crank mechanism of a two-stroke engine: the rod (body 1)
// joined to the piston (body 2) and to the crank pin by stiff, damped
// springs; the flywheel turns under the gas force and a load.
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
      "В этом примере изменяется начальная скорость вращения маховика "
      "(кривошипа) V0 в рад/сек "
      "и момент сопротивления MC в н*м (в окошке Alfa0), т.е. нагрузка, "
      "которая снимается с маховика, а в окошках T и L мы можем изменить "
      "соответственно момент инерции маховика в кг*м^2 и максимальную силу "
      "давления газов на поршень в н. При этом двигатель у нас двухтактный, "
      " т.е. весь рабочий цикл происходит за 1 оборот коленвала (маховика) "
      "и в верхней части рисунка дан график изменения силы давления газов "
      "на поршень (зеленая гистограмма), а чуть ниже (черная линия) "
      "выводится частота вращения маховика. На анимации КШМ синии линии "
      "соответствуют вертикальным силам приложенным к кривошипу, а красная "
      "горизонтальной силе давления шатуна. А под анимацией приведены "
      "асциллограммы изменения вертикальной и горизонтальной сил действующих "
      "на кривошип со стороны шатуна.")};
}

constexpr auto PreparePicture = FreshSurface<400, 400>;

void ShowDefaults(Dadeza& m, Controls& ui) {
  ShowDescription(Description(), m, ui);
  m.V0 = 2;
  PreparePicture(m, ui);
  ui.Text4.SetText(QStringLiteral("1"));
  ui.Text5.SetText(QStringLiteral("10"));
  ui.Text6.SetText(QStringLiteral("10"));
}

void Start(Dadeza& m, FormFields&, Controls& ui) {
  RunWithStartTrap(ui, [&] {
    ClearState(m);
    // Rod (body 1), piston (body 2), crank pin (body 3) on a crank of 1 m.
    m.M1 = 2;
    m.M2 = 1;
    m.M3 = 1;
    m.RB = 0;
    m.RK = 1;
    m.LH = 1.5;
    m.H = 0.005;
    m.J1 = m.M1 * 4 * m.LH * m.LH / 12;  // a rod about its centre
    m.J3 = ReadBox(ui.Text5);
    m.F0 = ReadBox(ui.Text6);
    m.MOMC = ReadBox(ui.Text4);
    // Dead centre: pin at the origin, rod along the x axis, piston at x = 3.
    m.X2 = 2 * m.LH;
    m.X1 = m.LH;
    m.X3 = 0;
    m.W3 = m.SpeedFactor * m.V0;
    m.V3 = m.W3 * m.RK;
    m.VY1 = m.V3 / 2;
    m.W1 = -m.V3 / 2 / m.LH;  // the rod turns about its piston end
    m.SC = 1;
    m.SV = 10;
    m.SF = 25;
    m.C = 1000;
    m.KD = 50;
    m.X2S = m.X2 / m.SC;
    m.Y2S = 0;
    m.X1S = m.X1 / m.SC;
    m.Y1S = 0;
    m.X3S = m.X3 / m.SC;
    m.Y3S = 0;
    m.T = 0;
    m.TRAJ = 0;
    m.TPlot = -5;  // the traces start at the left edge
    m.Y(1) = m.X1;
    m.Y(3) = m.X2;
    m.Y(12) = m.VY1;
    m.Y(17) = m.W1;
    m.Y(19) = m.W3;
    StartTimer(ui, 1);
  });
}

// Rod (body 1) joined to the piston (body 2) at end A and to the crank pin
// at end B by stiff, damped springs. The pin follows the crank angle Fi3 and
// is not part of the integrated state.
template <typename Record>
void Forces(Record& m) {
  m.X3 = (Cos(m.Fi3) - 1) * m.RK;
  m.Y3 = m.RK * Sin(m.Fi3);

  m.XA = m.LH * Cos(m.Fi1) + m.X1;
  m.YA = m.LH * Sin(m.Fi1) + m.Y1;
  m.XB = m.X1 - m.LH * Cos(m.Fi1);
  m.YB = m.Y1 - m.LH * Sin(m.Fi1);

  m.VX3 = -m.RK * m.W3 * Sin(m.Fi3);
  m.VY3 = m.RK * m.W3 * Cos(m.Fi3);

  m.VXA = m.VX1 - m.LH * m.W1 * Sin(m.Fi1);
  m.VYA = m.LH * m.W1 * Cos(m.Fi1) + m.VY1;
  m.VXB = m.LH * m.W1 * Sin(m.Fi1) + m.VX1;
  m.VYB = m.VY1 - m.LH * m.W1 * Cos(m.Fi1);

  m.FDXA = (m.VXA - m.VX2) * m.KD;
  m.FDYA = (m.VYA - m.VY2) * m.KD;
  m.FDXB = (m.VXB - m.VX3) * m.KD;
  m.FDYB = (m.VYB - m.VY3) * m.KD;

  m.FXA = (m.XA - m.X2) * m.C + m.FDXA;
  m.FYA = (m.YA - m.Y2) * m.C + m.FDYA;
  m.FXB = (m.XB - m.X3) * m.C + m.FDXB;
  m.FYB = (m.YB - m.Y3) * m.C + m.FDYB;

  // Two-stroke cycle: full gas force on the working half of a forward turn,
  // a fifth of it on the other half; none at the dead centres.
  m.FP = 0;
  const bool pastLeft = m.X3 > -1;
  if (pastLeft && m.Y3 > 0) {
    m.FP = m.W3 >= 0 ? m.F0 : 0.2 * m.F0;
  } else if (pastLeft && m.Y3 < 0) {
    m.FP = 0.2 * m.F0;
  }

  m.FX1 = -m.FXB - m.FXA;
  m.FY1 = -m.FYB - m.FYA - m.M1 * kGravity;
  m.FX2 = m.FXA - m.FP;
  m.FY2 = 0;
  m.MOM1 = (m.FXA - m.FXB) * m.LH * Sin(m.Fi1) - m.LH * (m.FYA - m.FYB) * Cos(m.Fi1);
  m.MOM3 = -m.FXB * m.RK * Sin(m.Fi3) + m.RK * m.FYB * Cos(m.Fi3) -
           m.RK * (m.M3 * kGravity) * Cos(m.Fi3) / 2 - m.MOMC;
}

// The piston, 1 wide and 0.6 high, centred at (x, y).
void Piston(Pen& pen, Real x, Real y, Colour colour) {
  pen.Line(x - 0.5, y + 0.3, x + 0.5, y + 0.3, colour);
  pen.Line(x - 0.5, y - 0.3, x + 0.5, y - 0.3, colour);
  pen.Line(x - 0.5, y + 0.3, x - 0.5, y - 0.3, colour);
  pen.Line(x + 0.5, y + 0.3, x + 0.5, y - 0.3, colour);
}

// The crank's weight, drawn at the middle of the crank with 10 N per kg.
void CrankWeight(Pen& pen, const Dadeza& m, Colour colour) {
  const Real x = (m.X3S - m.RK / m.SC) / 2;
  pen.Line(x, m.Y3S / 2, x, m.Y3S / 2 - m.M3 * 10 / m.SF, colour);
}

// Erases piston, crank, rod and the pin force, and takes the new crank
// position.
void EraseCrank(Dadeza& m, Pen& pen) {
  Piston(pen, m.X2S, m.Y2S, EraseColour);
  pen.Line(-m.RK / m.SC, 0, m.X3S, m.Y3S, EraseColour);
  pen.Line(m.X2S, m.Y2S, m.X3S, m.Y3S, EraseColour);
  pen.Line(m.X3S, m.Y3S, m.XF3, m.Y3S, EraseColour);
  pen.Line(m.X3S, m.Y3S, m.X3S, m.YF3, EraseColour);
  CrankWeight(pen, m, EraseColour);

  m.X3S = (Cos(m.Fi3) - 1) * m.RK / m.SC;
  m.Y3S = m.RK * Sin(m.Fi3) / m.SC;
  m.XF3 = m.FXB / m.SF + m.X3S;
  m.YF3 = m.FYB / m.SF + m.Y3S;
}

// Draws the mechanism, the pin force and the traces.
void DrawCrank(Dadeza& m, Pen& pen) {
  Piston(pen, m.X2S, m.Y2S, Green);
  // The piston moves only along its guide: no horizontal parts of its arrows.
  pen.Line(m.XV2, m.Y2S, m.X2S, m.Y2S, EraseColour);
  pen.Line(m.XF2, m.Y2S, m.X2S, m.Y2S, EraseColour);
  pen.Circle(-1, 0, 0.1, Green);
  pen.Line(-m.RK / m.SC, 0, m.X3S, m.Y3S, Green);
  pen.Line(m.X2S, m.Y2S, m.X3S, m.Y3S, Green);
  CrankWeight(pen, m, Blue);
  pen.Line(m.X3S, m.Y3S, m.XF3, m.Y3S, Red);
  pen.Line(m.X3S, m.Y3S, m.X3S, m.YF3, Blue);

  // Pin forces, the gas force as a bar above y = 3, and the crank's speed.
  const Real x = m.TPlot / 2 - 2.5;
  pen.Point(x, m.FXB / m.SF - 3, Red);
  pen.Point(x, m.FYB / m.SF - 4, Blue);
  pen.Line(x, 3, x, m.FP / m.SF + 3, Green);
  pen.Point(x, m.W3, Colour1);
}

void Figures(Dadeza& m, Controls& ui) {
  Pen pen(ui.Picture1);
  Erased erased;
  EraseBodies(m, pen, erased);
  EraseBody2(m, pen, erased);
  EraseCrank(m, pen);
  MoveDrawnPositions(m);
  DrawBodies(m, pen);
  DrawBody2(m, pen, erased);
  DrawCrank(m, pen);
}

// The flywheel's speed and the gas force, as the traces show them, the
// crank's angle, the piston's place and the forces in the crank pin.
constexpr RecordedQuantity kRecorded[] = {
    kRecordedTime,
    {QT_TRANSLATE_NOOP("Examples", "частота вращения маховика"), units::kRadianPerSecond,
     ModelValue<&Dadeza::W3>},
    {QT_TRANSLATE_NOOP("Examples", "сила давления газов"), units::kNewton, ModelValue<&Dadeza::FP>},
    {QT_TRANSLATE_NOOP("Examples", "угол поворота кривошипа"), units::kRadian,
     ModelValue<&Dadeza::Fi3>},
    {QT_TRANSLATE_NOOP("Examples", "x поршня"), units::kMetre, ModelValue<&Dadeza::X2>},
    {QT_TRANSLATE_NOOP("Examples", "горизонтальная сила в шарнире кривошипа"), units::kNewton,
     ModelValue<&Dadeza::FXB>},
    {QT_TRANSLATE_NOOP("Examples", "вертикальная сила в шарнире кривошипа"), units::kNewton,
     ModelValue<&Dadeza::FYB>},
};

}  // namespace

const Example& CrankExample() {
  static const Example example{
      .entry = QT_TRANSLATE_NOOP("Examples", "8-КШМ"),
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
      .readings = nullptr,
      .linked = true,
  };
  return example;
}

}  // namespace vantelo
