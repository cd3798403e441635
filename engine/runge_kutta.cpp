#include "engine/runge_kutta.h"

#include "engine/animation.h"
#include "engine/forces.h"

namespace vantelo {

namespace {

// The stages below are sums and products of finite values and constants: an
// operation that overflows leaves an infinity or a NaN in the statement's
// result, none can turn it finite again (no division by a result, no
// arctangent). So one check of each stored result finds every fault that a
// check after each operation would, and the numbers are the same to the bit.
double Of(const Real& x) {
  return x.value();
}

}  // namespace

void RungeKuttaStep(Dadeza& m, Controls& ui) {
  m.TT = m.T;
  for (m.IR = 1; m.IR <= 20; Increment(m.IR)) {
    m.Y0(m.IR) = m.Y(m.IR);
  }

  EvaluateForces(m);
  for (m.IR = 1; m.IR <= 20; Increment(m.IR)) {
    m.K1(m.IR) = CheckFinite(Of(m.H) * Of(m.DY(m.IR)));            // k1 = h f(t, y)
    m.Y(m.IR) = CheckFinite(Of(m.K1(m.IR)) / 2 + Of(m.Y0(m.IR)));  // y = y0 + k1/2
  }

  m.TT = m.H / 2 + m.T;
  EvaluateForces(m);
  for (m.IR = 1; m.IR <= 20; Increment(m.IR)) {
    m.K2(m.IR) = CheckFinite(Of(m.H) * Of(m.DY(m.IR)));            // k2 = h f(t + h/2, y0 + k1/2)
    m.Y(m.IR) = CheckFinite(Of(m.K2(m.IR)) / 2 + Of(m.Y0(m.IR)));  // y = y0 + k2/2
  }

  EvaluateForces(m);
  for (m.IR = 1; m.IR <= 20; Increment(m.IR)) {
    m.K3(m.IR) = CheckFinite(Of(m.H) * Of(m.DY(m.IR)));        // k3 = h f(t + h/2, y0 + k2/2)
    m.Y(m.IR) = CheckFinite(Of(m.Y0(m.IR)) + Of(m.K3(m.IR)));  // y = y0 + k3
  }

  m.TT = m.T + m.H;
  EvaluateForces(m);
  for (m.IR = 1; m.IR <= 20; Increment(m.IR)) {
    m.K4(m.IR) = CheckFinite(Of(m.H) * Of(m.DY(m.IR)));  // k4 = h f(t + h, y0 + k3)
  }
  for (m.IR = 1; m.IR <= 20; Increment(m.IR)) {
    // y = y0 + (k1 + 2 k2 + 2 k3 + k4) / 6
    m.Y(m.IR) = CheckFinite(
        (2 * Of(m.K2(m.IR)) + Of(m.K1(m.IR)) + 2 * Of(m.K3(m.IR)) + Of(m.K4(m.IR))) / 6 +
        Of(m.Y0(m.IR)));
  }

  CopyStateToNamed(m);
  m.TPlot = m.TPlot + m.H;
  m.V1 = Sqr(m.VX1 * m.VX1 + m.VY1 * m.VY1);
  m.V2 = Sqr(m.VX2 * m.VX2 + m.VY2 * m.VY2);
  DrawStep(m, ui);
  m.T = m.T + m.H;
}

}  // namespace vantelo
