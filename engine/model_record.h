#pragma once

// The one record of model variables that every example shares. Many members
// change meaning from example to example; a start routine sets what its
// example needs and leaves the rest as the previous example left it.

#include <QString>
#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/checked_array.h"
#include "engine/trail.h"
#include "platform/checked.h"

namespace vantelo {

// The numbers and counters of the record, in the arithmetic `R`: checked
// `Real` in the program; `Unchecked` where a benchmark measures what the
// checks cost. Plain values only, so a state copies bit for bit from one
// arithmetic to the other.
template <typename R>
struct ModelState {
  // State vector (indices 0..21; the engine uses 1..20), its derivative and
  // the Runge-Kutta work arrays.
  CheckedArray<R, 22> Y, DY, Y0, K1, K2, K3, K4;
  // Example 4: the curved chute; the analog example reuses XK, YK.
  CheckedArray<R, 66> ANGK, XK, YK;
  CheckedArray<R, 6> PA;  // analog example only

  // Time and step.
  R H, T, TT, TPlot;

  // Named mirror of the state vector.
  R X1, Y1, X2, Y2, X3, Y3;
  R VX1, VY1, VX2, VY2, VX3, VY3;
  R Fi1, Fi2, Fi3, Fi4, W1, W2, W3, W4;

  // Inertia.
  R M1, M2, M3, J1, J2, J3, J4;

  // Forces and moments.
  R FX1, FY1, FX2, FY2, FX3, FY3;
  R MOM1, MOM2, MOM3, MOM4;
  R F, FP;
  R FXA, FYA, FXB, FYB;
  R FDXA, FDYA, FDXB, FDYB;

  // Speeds and geometry.
  R V1, V2, V3;
  R RX, RY, R12, ALF, LH;
  R XA, YA, XB, YB, VXA, VYA, VXB, VYB;
  R RK, RB;

  // Example parameters.
  R C, KD, KF, F0, MOMC, V0;
  R SpeedFactor;

  // Drawing scales, drawn positions and arrow tips.
  R SC, SF, SV;
  R X1S, Y1S, X2S, Y2S, X3S, Y3S;
  R X1SO, Y1SO, X2SO, Y2SO, X3SO, Y3SO;
  R XF1, YF1, XF2, YF2, XF3, YF3;
  R XV1, YV1, XV2, YV2, XV3, YV3;

  // Control.
  std::int16_t ExampleNo = 0;
  std::int16_t K = 0, KOld = 0;
  std::int16_t IR = 0;
  std::int16_t TickCount = 0;
  std::int16_t TRAJ = 0;
  std::int32_t I = 0;

  // Constants, set when the window loads.
  R PI, GAM, CL, RH, QE, QA, KC, KE2, ME, MP;
};

using ChuteArray = CheckedArray<Real, 66>;
using UncheckedState = ModelState<Unchecked>;
static_assert(std::is_trivially_copyable_v<ModelState<Real>> &&
              sizeof(ModelState<Real>) == sizeof(UncheckedState));

struct Dadeza : ModelState<Real> {
  // Not model variables: the recent points of the trajectories of bodies 1, 2
  // and 3 that the picture keeps, so that a step can draw again what its
  // erasing crossed. Like the drawn positions they describe what is on the
  // surface, and belong to one run's picture.
  TrailMemory Trail1, Trail2, Trail3;

  // Work strings of the catalogue and the slider.
  QString DescriptionText, V0Text;
};

// The state variables, declared once: the name the program and vantelo-sim
// know each by, its place in Y and the named member that mirrors it. The copy
// to the named variables and the names vantelo-sim prints come from here.
template <typename R>
struct StateVariableOf {
  const char* name;
  int index;  // in Y
  R ModelState<R>::*member;
};

template <typename R>
inline constexpr std::array<StateVariableOf<R>, 20> kStateVariablesOf = {{
    {"X1", 1, &ModelState<R>::X1},    {"Y1", 2, &ModelState<R>::Y1},
    {"X2", 3, &ModelState<R>::X2},    {"Y2", 4, &ModelState<R>::Y2},
    {"X3", 5, &ModelState<R>::X3},    {"Y3", 6, &ModelState<R>::Y3},
    {"Fi1", 7, &ModelState<R>::Fi1},  {"Fi2", 8, &ModelState<R>::Fi2},
    {"Fi3", 9, &ModelState<R>::Fi3},  {"Fi4", 10, &ModelState<R>::Fi4},
    {"VX1", 11, &ModelState<R>::VX1}, {"VY1", 12, &ModelState<R>::VY1},
    {"VX2", 13, &ModelState<R>::VX2}, {"VY2", 14, &ModelState<R>::VY2},
    {"VX3", 15, &ModelState<R>::VX3}, {"VY3", 16, &ModelState<R>::VY3},
    {"W1", 17, &ModelState<R>::W1},   {"W2", 18, &ModelState<R>::W2},
    {"W3", 19, &ModelState<R>::W3},   {"W4", 20, &ModelState<R>::W4},
}};

using StateVariable = StateVariableOf<Real>;
inline constexpr const std::array<StateVariable, 20>& kStateVariables = kStateVariablesOf<Real>;

namespace model_detail {
template <typename R, std::size_t... N>
inline void CopyStateToNamed(ModelState<R>& m, std::index_sequence<N...>) {
  ((m.*(kStateVariablesOf<R>[N].member) = m.Y(kStateVariablesOf<R>[N].index)), ...);
}
}  // namespace model_detail

// Copies Y(1..20) into the named positions, angles, velocities and angular
// velocities. Unrolled over the table, so that each copy is one move.
template <typename R>
inline void CopyStateToNamed(ModelState<R>& m) {
  model_detail::CopyStateToNamed(m, std::make_index_sequence<20>{});
}

// A new picture or a new run: no trajectory on the surface is to be drawn again.
void ForgetTrails(Dadeza& m);

}  // namespace vantelo
