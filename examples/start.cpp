#include "examples/start.h"

#include "examples/start_trap.h"
#include "platform/numtext.h"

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
