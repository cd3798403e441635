#pragma once

// The classical fourth-order Runge-Kutta step over the state vector
// Y(1..20), with the right-hand side and an observer handed in, as an ODE
// library separates system, stepper and observer. The step knows no
// example: the example's equations come in as `system`, what it draws and
// shows after a step as `observer`. Both are templates, so that each
// example's step is compiled whole, with nothing looked up per stage.

#include "engine/model_record.h"

namespace vantelo {
namespace rk_detail {

// The stages below are sums and products of finite values and constants: an
// operation that overflows leaves an infinity or a NaN in the statement's
// result, none can turn it finite again (no division by a result, no
// arctangent). So one check of each stored result (`Stored`) finds every
// fault that a check after each operation would, and the numbers are the same
// to the bit.
template <typename Number>
double Of(const Number& x) {
  return x.value();
}

// The loop over the state indices 1..20 with the shared counter IR following
// along and left at 21, as a loop over IR itself leaves it. Counting in a
// local lets the compiler see that every index is within the arrays.
template <typename Record, typename Body>
void ForEachState(Record& m, Body body) {
  for (std::int16_t i = 1; i <= 20; ++i) {
    m.IR = i;
    body(i);
  }
  m.IR = 21;
}

}  // namespace rk_detail

// One step of H from T. `system(m)` sets DY(1..20) from Y(1..20) at the
// time TT; it is called four times. After the step the named variables
// follow Y, TPlot and the speeds V1, V2 are brought up to date, and
// `observer(m)` sees the new state before T advances by H. A floating-point
// fault or a bad index abandons the step where it happens and propagates to
// the caller.
// The record is the program's `Dadeza`, or a `ModelState` in another
// arithmetic; `Stored` checks what a statement stores, as the arithmetic does.
template <typename Record, typename System, typename Observer>
void RungeKuttaStep(Record& m, System&& system, Observer&& observer) {
  using rk_detail::ForEachState;
  using rk_detail::Of;
  m.TT = m.T;
  ForEachState(m, [&](int i) { m.Y0(i) = m.Y(i); });

  system(m);
  ForEachState(m, [&](int i) {
    m.K1(i) = Stored(m.H, Of(m.H) * Of(m.DY(i)));         // k1 = h f(t, y)
    m.Y(i) = Stored(m.H, Of(m.K1(i)) / 2 + Of(m.Y0(i)));  // y = y0 + k1/2
  });

  m.TT = m.H / 2 + m.T;
  system(m);
  ForEachState(m, [&](int i) {
    m.K2(i) = Stored(m.H, Of(m.H) * Of(m.DY(i)));         // k2 = h f(t + h/2, y0 + k1/2)
    m.Y(i) = Stored(m.H, Of(m.K2(i)) / 2 + Of(m.Y0(i)));  // y = y0 + k2/2
  });

  system(m);
  ForEachState(m, [&](int i) {
    m.K3(i) = Stored(m.H, Of(m.H) * Of(m.DY(i)));     // k3 = h f(t + h/2, y0 + k2/2)
    m.Y(i) = Stored(m.H, Of(m.Y0(i)) + Of(m.K3(i)));  // y = y0 + k3
  });

  m.TT = m.T + m.H;
  system(m);
  ForEachState(m, [&](int i) {
    m.K4(i) = Stored(m.H, Of(m.H) * Of(m.DY(i)));  // k4 = h f(t + h, y0 + k3)
  });
  ForEachState(m, [&](int i) {
    // y = y0 + (k1 + 2 k2 + 2 k3 + k4) / 6
    m.Y(i) = Stored(
        m.H, (2 * Of(m.K2(i)) + Of(m.K1(i)) + 2 * Of(m.K3(i)) + Of(m.K4(i))) / 6 + Of(m.Y0(i)));
  });

  CopyStateToNamed(m);
  m.TPlot = m.TPlot + m.H;
  m.V1 = Sqr(m.VX1 * m.VX1 + m.VY1 * m.VY1);
  m.V2 = Sqr(m.VX2 * m.VX2 + m.VY2 * m.VY2);
  observer(m);
  m.T = m.T + m.H;
}

}  // namespace vantelo
