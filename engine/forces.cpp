#include "engine/forces.h"

namespace vantelo {
namespace {

constexpr double kGravity = 9.8;

// The motor (body 2) on its spring mount, shaken by the rotating unbalance
// and held back by friction while it presses on the floor.
void MotorForces(Dadeza& m) {
  const Real phase = m.SpeedFactor * m.V0 * m.TT;
  m.FY2 = -kGravity * m.M2 + m.F0 * Sin(phase);
  m.FP = m.FY2;
  m.FX2 = -m.C * m.X2 + m.F0 * Cos(phase);
  if (m.FY2 <= 0) {
    m.FX2 = m.FX2 - (-m.FY2 * m.KF) * Sgn(m.VX2);
  }
  // The floor takes whatever is left: the motor never lifts off.
  m.FY2 = 0;
}

// The planet (body 2) attracted by the body at body 1's place. The direction
// is kept from the last evaluation when the planet is straight above or below.
void GravityForces(Dadeza& m) {
  m.V2 = Sqr(m.VX2 * m.VX2 + m.VY2 * m.VY2);
  m.RX = m.X2 - m.X1;
  m.RY = m.Y2 - m.Y1;
  m.R12 = Sqr(m.RX * m.RX + m.RY * m.RY);
  if (m.RX != 0) {
    const Real a = Abs(Atn(m.RY / m.RX));
    if (m.RY >= 0) {
      m.ALF = m.RX >= 0 ? a : m.PI - a;
    } else {
      m.ALF = m.RX >= 0 ? 2 * m.PI - a : m.PI + a;
    }
  }
  m.F = m.GAM * m.M1 * m.M2 / m.R12 / m.R12;
  m.FX2 = -m.F * Cos(m.ALF);
  m.FY2 = -m.F * Sin(m.ALF);
}

void ProjectileForces(Dadeza& m) {
  m.FY2 = -m.M2 * kGravity;
  m.FX2 = 0;
}

// Both balls slide without friction: gravity's component along the chute.
// Body 2 follows the straight chute, body 3 the current chord K of the curve.
void ChuteForces(Dadeza& m) {
  m.FX2 = m.M2 * kGravity * Sin(m.ALF) * Cos(m.ALF);
  m.FY2 = -m.M2 * kGravity * Sin(m.ALF) * Sin(m.ALF);
  const Real theta = m.ANGK(m.K);
  m.FX3 = m.M3 * kGravity * Sin(theta) * Cos(theta);
  m.FY3 = -m.M3 * kGravity * Sin(theta) * Sin(theta);
}

// Two balls of radius RB pushing each other apart along the line of centres
// while they overlap.
void ImpactForces(Dadeza& m) {
  m.RX = m.X2 - m.X1;
  m.RY = m.Y2 - m.Y1;
  m.R12 = Sqr(m.RX * m.RX + m.RY * m.RY);
  m.F = 0;
  if (2 * m.RB >= m.R12) {
    if (m.RX != 0) {
      // Keeps RY / RX finite when the centres are almost straight above each other.
      if (0.0001 * m.RB > Abs(m.RX)) {
        m.RX = Sgn(m.RX) * 0.0001;
      }
      m.ALF = Atn(Abs(m.RY / m.RX));
    }
    m.F = (2 * m.RB - m.R12) * m.C;
    m.FX1 = -m.F * Cos(m.ALF);
    if (m.RX < 0) {
      m.FX1 = -m.FX1;
    }
    m.FY1 = -m.F * Sin(m.ALF);
    if (m.RY < 0) {
      m.FY1 = -m.FY1;
    }
    m.FX2 = m.F * Cos(m.ALF);
    if (m.RX < 0) {
      m.FX2 = -m.FX2;
    }
    m.FY2 = m.F * Sin(m.ALF);
    if (m.RY < 0) {
      m.FY2 = -m.FY2;
    }
  }
}

// The crank mechanism: rod (body 1) joined to the piston (body 2) at end A
// and to the crank pin at end B by stiff, damped springs. The pin follows the
// crank angle Fi3 and is not part of the integrated state.
void CrankForces(Dadeza& m) {
  m.X3 = (Cos(m.Fi3) - 1) * m.RK;
  m.Y3 = m.RK * Sin(m.Fi3);

  m.XA = m.LH * Cos(m.Fi1) + m.X1;
  m.YA = m.LH * Sin(m.Fi1) + m.Y1;
  m.XB = m.X1 - m.LH * Cos(m.Fi1);
  m.YB = m.Y1 - m.LH * Sin(m.Fi1);

  m.VX3 = -m.RK * m.W3 * Sin(m.Fi3);
  m.VY3 = m.RK * m.W3 * Cos(m.Fi3);

  m.VXA = m.VX1 - m.LH * m.W1 * Sin(m.Fi1);
  m.VYA = m.LH * m.W1 * Cos(m.Fi1) + m.VY1;
  m.VXB = m.LH * m.W1 * Sin(m.Fi1) + m.VX1;
  m.VYB = m.VY1 - m.LH * m.W1 * Cos(m.Fi1);

  m.FDXA = (m.VXA - m.VX2) * m.KD;
  m.FDYA = (m.VYA - m.VY2) * m.KD;
  m.FDXB = (m.VXB - m.VX3) * m.KD;
  m.FDYB = (m.VYB - m.VY3) * m.KD;

  m.FXA = (m.XA - m.X2) * m.C + m.FDXA;
  m.FYA = (m.YA - m.Y2) * m.C + m.FDYA;
  m.FXB = (m.XB - m.X3) * m.C + m.FDXB;
  m.FYB = (m.YB - m.Y3) * m.C + m.FDYB;

  // Two-stroke cycle: full gas force on the working half of a forward turn,
  // a fifth of it on the other half; none at the dead centres.
  m.FP = 0;
  const bool pastLeft = m.X3 > -1;
  if (pastLeft && m.Y3 > 0) {
    m.FP = m.W3 >= 0 ? m.F0 : 0.2 * m.F0;
  } else if (pastLeft && m.Y3 < 0) {
    m.FP = 0.2 * m.F0;
  }

  m.FX1 = -m.FXB - m.FXA;
  m.FY1 = -m.FYB - m.FYA - m.M1 * kGravity;
  m.FX2 = m.FXA - m.FP;
  m.FY2 = 0;
  m.MOM1 = (m.FXA - m.FXB) * m.LH * Sin(m.Fi1) - m.LH * (m.FYA - m.FYB) * Cos(m.Fi1);
  m.MOM3 = -m.FXB * m.RK * Sin(m.Fi3) + m.RK * m.FYB * Cos(m.Fi3) -
           m.RK * (m.M3 * kGravity) * Cos(m.Fi3) / 2 - m.MOMC;
}

}  // namespace

void EvaluateForces(Dadeza& m) {
  CopyStateToNamed(m);
  // Counted in a register; the shared counter ends as the loop would leave it.
  for (int i = 1; i <= 10; ++i) {
    m.DY(i) = m.Y(i + 10);
  }
  m.I = 11;
  m.FXA = m.FYA = m.FXB = m.FYB = 0;
  m.FX1 = m.FY1 = m.FX2 = m.FY2 = m.FX3 = m.FY3 = 0;
  m.MOM1 = m.MOM2 = m.MOM3 = m.MOM4 = 0;

  switch (m.ExampleNo) {
    case 1:
      MotorForces(m);
      break;
    case 2:
      GravityForces(m);
      break;
    case 3:
      ProjectileForces(m);
      break;
    case 4:
      ChuteForces(m);
      break;
    case 7:
      ImpactForces(m);
      break;
    case 8:
      CrankForces(m);
      break;
    default:
      break;  // no force: uniform motion
  }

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
