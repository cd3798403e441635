#include "simulations/start_routines.h"

#include "engine/pen.h"
#include "platform/number_text.h"
#include "simulations/start_trap.h"

namespace vantelo {
namespace {

// The state vector starts from zero; the indices an example does not set
// stay so.
void ClearState(Dadeza& m) {
  for (m.I = 1; m.I <= 10; ++m.I) {
    m.Y(m.I) = 0;
    m.Y(m.I + 10) = 0;
  }
}

Real Read(const TextBox& box) {
  return TextToDouble(box.Text());
}

void Run(Controls& ui, int interval) {
  ui.Timer2.SetEnabled(true);
  ui.Timer2.SetInterval(interval);
}

}  // namespace

void StartZeno(Dadeza& m, Controls& ui) {
  RunWithStartTrap(ui, [&] {
    ClearState(m);
    m.M1 = 1;
    m.M2 = 1;
    m.RB = 0;
    m.H = 0.01;
    // The tortoise (body 1) on the line y = 40, Achilles (body 2) 100 m behind.
    m.X1 = 0;
    m.Y1 = 40;
    m.X2 = -100;
    m.VX1 = 1;
    m.VX2 = m.SpeedFactor * m.V0;
    m.SC = 20;
    m.SV = 5;
    m.SF = 1;
    m.X1S = m.X1 / m.SC;
    m.Y1S = m.Y1 / m.SC;
    m.XV1 = m.VX1 / m.SV + m.X1S;
    m.YV1 = m.VY1 / m.SV + m.Y1S;
    m.X2S = m.X2 / m.SC;
    m.Y2S = 0;
    m.XV2 = m.VX2 / m.SV + m.X2S;
    m.YV2 = m.VY2 / m.SV + m.Y2S;
    m.T = 0;
    m.TPlot = 0;
    m.TRAJ = 0;
    m.Y(1) = m.X1;
    m.Y(2) = m.Y1;
    m.Y(11) = m.VX1;
    m.Y(3) = m.X2;
    m.Y(13) = m.VX2;
    Run(ui, 1);
  });
}

void StartEngine(Dadeza& m, Controls& ui) {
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
    m.KF = Read(ui.Text4);
    m.X2S = 0;
    m.Y2S = m.Y2 / m.SC;
    m.T = 0;
    m.TRAJ = 0;
    m.TPlot = -5;  // the traces start at the left edge
    m.Y(4) = m.Y2S;
    Run(ui, 1);
  });
}

void StartMars(Dadeza& m, Controls& ui) {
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
    Run(ui, 50);
  });
}

void StartProjectile(Dadeza& m, Controls& ui) {
  RunWithStartTrap(ui, [&] {
    ClearState(m);
    m.M1 = 200;
    m.M2 = 1;
    m.H = 0.05;
    m.ALF = Read(ui.Text4) * m.PI / 180;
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
    Run(ui, 1);
  });
}

void StartBrachistochrone(Dadeza& m, Controls& ui) {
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
    Run(ui, 1);
  });
}

void StartImpact(Dadeza& m, Controls& ui) {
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
    m.C = Read(ui.Text4) / 2;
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
    Run(ui, 1);
  });
}

void StartCrank(Dadeza& m, Controls& ui) {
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
    m.J3 = Read(ui.Text5);
    m.F0 = Read(ui.Text6);
    m.MOMC = Read(ui.Text4);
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
    Run(ui, 1);
  });
}

void ShowNoExample(Dadeza& m, Controls& ui) {
  if (m.ExampleNo == 9) {
    m.KE2 = m.KC * m.QE * m.QA;
    m.M2 = m.ME;
    m.RK = m.RB;
    m.X2 = m.RB;
  }
  ui.Text2.SetText(QStringLiteral("Нет примера"));
}

}  // namespace vantelo
