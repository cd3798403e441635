#include "engine/runge_kutta.h"

#include "engine/animation.h"
#include "engine/forces.h"

namespace vantelo {

void RungeKuttaStep(Dadeza& m, Controls& ui) {
  m.TT = m.T;
  for (m.IR = 1; m.IR <= 20; Increment(m.IR)) {
    m.Y0(m.IR) = m.Y(m.IR);
  }

  EvaluateForces(m);
  for (m.IR = 1; m.IR <= 20; Increment(m.IR)) {
    m.K1(m.IR) = m.H * m.DY(m.IR);            // k1 = h f(t, y)
    m.Y(m.IR) = m.K1(m.IR) / 2 + m.Y0(m.IR);  // y = y0 + k1/2
  }

  m.TT = m.H / 2 + m.T;
  EvaluateForces(m);
  for (m.IR = 1; m.IR <= 20; Increment(m.IR)) {
    m.K2(m.IR) = m.H * m.DY(m.IR);            // k2 = h f(t + h/2, y0 + k1/2)
    m.Y(m.IR) = m.K2(m.IR) / 2 + m.Y0(m.IR);  // y = y0 + k2/2
  }

  EvaluateForces(m);
  for (m.IR = 1; m.IR <= 20; Increment(m.IR)) {
    m.K3(m.IR) = m.H * m.DY(m.IR);        // k3 = h f(t + h/2, y0 + k2/2)
    m.Y(m.IR) = m.Y0(m.IR) + m.K3(m.IR);  // y = y0 + k3
  }

  m.TT = m.T + m.H;
  EvaluateForces(m);
  for (m.IR = 1; m.IR <= 20; Increment(m.IR)) {
    m.K4(m.IR) = m.H * m.DY(m.IR);  // k4 = h f(t + h, y0 + k3)
  }
  for (m.IR = 1; m.IR <= 20; Increment(m.IR)) {
    // y = y0 + (k1 + 2 k2 + 2 k3 + k4) / 6
    m.Y(m.IR) = (2 * m.K2(m.IR) + m.K1(m.IR) + 2 * m.K3(m.IR) + m.K4(m.IR)) / 6 + m.Y0(m.IR);
  }

  CopyStateToNamed(m);
  m.TPlot = m.TPlot + m.H;
  m.V1 = Sqr(m.VX1 * m.VX1 + m.VY1 * m.VY1);
  m.V2 = Sqr(m.VX2 * m.VX2 + m.VY2 * m.VY2);
  DrawStep(m, ui);
  m.T = m.T + m.H;
}

}  // namespace vantelo
