#include "engine/animation_blocks.h"

#include "engine/pen.h"

namespace vantelo {
namespace {

// The motor's body, 2.4 wide and 1 high, centred at (x, y).
void MotorBody(Pen& pen, Real x, Real y, Colour colour) {
  pen.Line(x - 1.2, y + 0.5, x + 1.2, y + 0.5, colour);
  pen.Line(x - 1.2, y - 0.5, x + 1.2, y - 0.5, colour);
  pen.Line(x - 1.2, y + 0.5, x - 1.2, y - 0.5, colour);
  pen.Line(x + 1.2, y + 0.5, x + 1.2, y - 0.5, colour);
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

}  // namespace

void DrawMotor(Dadeza& m, Controls& ui) {
  Pen pen(ui.Picture1);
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

void EraseChuteBall(Dadeza& m, Controls& ui, ErasedAround& erased) {
  Pen pen(ui.Picture1);
  pen.Circle(m.X3S, m.Y3S, BodyMarkRadius, EraseColour);
  erased.Circle(BodyMarkRadius);
  pen.Arrow(m.XV3, m.YV3, m.X3S, m.Y3S, EraseColour);
  erased.Arrow(m.XV3, m.YV3);
  m.X3SO = m.X3S;
  m.X3S = m.X3 / m.SC;
  m.Y3SO = m.Y3S;
  m.Y3S = m.Y3 / m.SC;
}

void DrawChuteBall(Dadeza& m, Controls& ui, const ErasedAround& erased) {
  Pen pen(ui.Picture1);
  pen.Circle(m.X3S, m.Y3S, BodyMarkRadius, Blue);
  pen.Line(m.X3SO, m.Y3SO, m.X3S, m.Y3S, Red);  // the curve's ball always leaves its track
  m.Trail3.Extend(pen, Red, m.X3SO, m.Y3SO, m.X3S, m.Y3S, erased);
  pen.Arrow(m.XV3, m.YV3, m.X3S, m.Y3S, Red);

  // The chord the ball is over now; on a node or off the chute it stays.
  for (m.I = 1; m.I <= 41; ++m.I) {
    if (m.XK(m.I - 1) < m.X3 && m.X3 < m.XK(m.I)) {
      m.K = CInt16(m.I);
    }
  }
  // Entering the next chord turns the velocity along it, keeping the speed.
  // A ball that skipped a chord in one step is not turned again until it
  // comes back to the chord after the last one it was turned onto.
  if (m.K == m.KOld + 1) {
    m.V3 = Sqr(m.VX3 * m.VX3 + m.VY3 * m.VY3);
    m.VX3 = m.V3 * Cos(m.ANGK(m.K));
    m.VY3 = -m.V3 * Sin(m.ANGK(m.K));
    m.Y(15) = m.VX3;
    m.Y(16) = m.VY3;
    m.KOld = m.K;
  }
  m.V3 = Sqr(m.VX3 * m.VX3 + m.VY3 * m.VY3);
  m.V2 = Sqr(m.VX2 * m.VX2 + m.VY2 * m.VY2);

  const Real x = 3 * m.TPlot - 5;
  pen.Point(x, m.V2 / m.SV - 4, Blue);
  pen.Point(x, m.V3 / m.SV - 4, Red);

  ui.Text5.SetNumber(m.TT.value());
  ui.Text6.SetNumber(m.X2.value());
  if (m.X3 > 9 && m.X2 > 9) {
    ui.Timer2.SetEnabled(false);
  }
}

void EraseCrank(Dadeza& m, Controls& ui) {
  Pen pen(ui.Picture1);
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

void DrawCrank(Dadeza& m, Controls& ui) {
  Pen pen(ui.Picture1);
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

}  // namespace vantelo
