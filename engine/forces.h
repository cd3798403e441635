#pragma once

// The equations of motion of the model record's bodies: three point masses
// (positions Y(1..6), velocities Y(11..16)) and four rotations (angles
// Y(7..10), angular velocities Y(17..20)). Which forces act is the
// example's; the engine only turns them into the derivative.

#include "engine/model_record.h"

namespace vantelo {

// DY(1..10) are the velocities; `forces(m)` sets the forces FX1..FY3 and the
// moments MOM1..MOM4 from the named state (all zero when it sets none, which
// is uniform motion); DY(11..20) are then forces over masses and moments
// over moments of inertia.
template <typename Record, typename Forces>
void EvaluateForces(Record& m, Forces&& forces) {
  CopyStateToNamed(m);
  // Counted in a register; the shared counter ends as the loop would leave it.
  for (int i = 1; i <= 10; ++i) {
    m.DY(i) = m.Y(i + 10);
  }
  m.I = 11;
  m.FXA = m.FYA = m.FXB = m.FYB = 0;
  m.FX1 = m.FY1 = m.FX2 = m.FY2 = m.FX3 = m.FY3 = 0;
  m.MOM1 = m.MOM2 = m.MOM3 = m.MOM4 = 0;

  forces(m);

  m.DY(11) = m.FX1 / m.M1;
  m.DY(12) = m.FY1 / m.M1;
  m.DY(13) = m.FX2 / m.M2;
  m.DY(14) = m.FY2 / m.M2;
  m.DY(15) = m.FX3 / m.M3;
  m.DY(16) = m.FY3 / m.M3;
  m.DY(17) = m.MOM1 / m.J1;
  m.DY(18) = m.MOM2 / m.J2;
  m.DY(19) = m.MOM3 / m.J3;
  m.DY(20) = m.MOM4 / m.J4;
}

}  // namespace vantelo
