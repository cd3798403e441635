#pragma once

// The one record of model variables that every example shares. Many members
// change meaning from example to example; a start routine sets what its
// example needs and leaves the rest as the previous example left it.

#include <QString>
#include <array>
#include <cstdint>
#include <utility>

#include "engine/checked_array.h"
#include "engine/trail.h"
#include "platform/checked.h"

namespace vantelo {

using StateArray = CheckedArray<Real, 22>;  // indices 0..21; the engine uses 1..20
using ChuteArray = CheckedArray<Real, 66>;  // indices 0..65

struct Dadeza {
  // State vector, its derivative and the Runge-Kutta work arrays.
  StateArray Y, DY, Y0, K1, K2, K3, K4;
  // Example 4: the curved chute; the analog example reuses XK, YK.
  ChuteArray ANGK, XK, YK;
  CheckedArray<Real, 6> PA;  // analog example only

  // Time and step.
  Real H, T, TT, TPlot;

  // Named mirror of the state vector.
  Real X1, Y1, X2, Y2, X3, Y3;
  Real VX1, VY1, VX2, VY2, VX3, VY3;
  Real Fi1, Fi2, Fi3, Fi4, W1, W2, W3, W4;

  // Inertia.
  Real M1, M2, M3, J1, J2, J3, J4;

  // Forces and moments.
  Real FX1, FY1, FX2, FY2, FX3, FY3;
  Real MOM1, MOM2, MOM3, MOM4;
  Real F, FP;
  Real FXA, FYA, FXB, FYB;
  Real FDXA, FDYA, FDXB, FDYB;

  // Speeds and geometry.
  Real V1, V2, V3;
  Real RX, RY, R12, ALF, LH;
  Real XA, YA, XB, YB, VXA, VYA, VXB, VYB;
  Real RK, RB;

  // Example parameters.
  Real C, KD, KF, F0, MOMC, V0;
  Real SpeedFactor;

  // Drawing scales, drawn positions and arrow tips.
  Real SC, SF, SV;
  Real X1S, Y1S, X2S, Y2S, X3S, Y3S;
  Real X1SO, Y1SO, X2SO, Y2SO, X3SO, Y3SO;
  Real XF1, YF1, XF2, YF2, XF3, YF3;
  Real XV1, YV1, XV2, YV2, XV3, YV3;
  // Not model variables: the recent points of the trajectories of bodies 1, 2
  // and 3 that the picture keeps, so that a step can draw again what its
  // erasing crossed. Like the drawn positions they describe what is on the
  // surface, and belong to one run's picture.
  TrailMemory Trail1, Trail2, Trail3;

  // Control.
  std::int16_t ExampleNo = 0;
  std::int16_t K = 0, KOld = 0;
  std::int16_t IR = 0;
  std::int16_t TickCount = 0;
  std::int16_t TRAJ = 0;
  std::int32_t I = 0;

  // Work strings of the catalogue and the slider.
  QString DescriptionText, V0Text;

  // Constants, set when the window loads.
  Real PI, GAM, CL, RH, QE, QA, KC, KE2, ME, MP;
};

// The state variables, declared once: the name the program and vantelo-sim
// know each by, its unit, its place in Y and the named member that mirrors
// it. The copy to the named variables, the names vantelo-sim prints and the
// columns of a run's record all come from here.
struct StateVariable {
  const char* name;
  const char* unit;  // UTF-8
  int index;         // in Y
  Real Dadeza::*member;
};

inline constexpr std::array<StateVariable, 20> kStateVariables = {{
    {"X1", "м", 1, &Dadeza::X1},      {"Y1", "м", 2, &Dadeza::Y1},
    {"X2", "м", 3, &Dadeza::X2},      {"Y2", "м", 4, &Dadeza::Y2},
    {"X3", "м", 5, &Dadeza::X3},      {"Y3", "м", 6, &Dadeza::Y3},
    {"Fi1", "рад", 7, &Dadeza::Fi1},  {"Fi2", "рад", 8, &Dadeza::Fi2},
    {"Fi3", "рад", 9, &Dadeza::Fi3},  {"Fi4", "рад", 10, &Dadeza::Fi4},
    {"VX1", "м/с", 11, &Dadeza::VX1}, {"VY1", "м/с", 12, &Dadeza::VY1},
    {"VX2", "м/с", 13, &Dadeza::VX2}, {"VY2", "м/с", 14, &Dadeza::VY2},
    {"VX3", "м/с", 15, &Dadeza::VX3}, {"VY3", "м/с", 16, &Dadeza::VY3},
    {"W1", "рад/с", 17, &Dadeza::W1}, {"W2", "рад/с", 18, &Dadeza::W2},
    {"W3", "рад/с", 19, &Dadeza::W3}, {"W4", "рад/с", 20, &Dadeza::W4},
}};

namespace model_detail {
template <std::size_t... N>
inline void CopyStateToNamed(Dadeza& m, std::index_sequence<N...>) {
  ((m.*(kStateVariables[N].member) = m.Y(kStateVariables[N].index)), ...);
}
}  // namespace model_detail

// Copies Y(1..20) into the named positions, angles, velocities and angular
// velocities. Unrolled over the table, so that each copy is one move.
inline void CopyStateToNamed(Dadeza& m) {
  model_detail::CopyStateToNamed(m, std::make_index_sequence<kStateVariables.size()>{});
}

// A new picture or a new run: no trajectory on the surface is to be drawn again.
void ForgetTrails(Dadeza& m);

}  // namespace vantelo
