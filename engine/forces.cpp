#include "engine/runge_kutta.h"

namespace vantelo {

void EvaluateForces(Dadeza& m) {
  CopyStateToNamed(m);
  for (m.I = 1; m.I <= 10; ++m.I) {
    m.DY(m.I) = m.Y(m.I + 10);
  }
  m.FXA = m.FYA = m.FXB = m.FYB = 0;
  m.FX1 = m.FY1 = m.FX2 = m.FY2 = m.FX3 = m.FY3 = 0;
  m.MOM1 = m.MOM2 = m.MOM3 = m.MOM4 = 0;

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
