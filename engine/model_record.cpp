#include "engine/model_record.h"

namespace vantelo {

void CopyStateToNamed(Dadeza& m) {
  m.X1 = m.Y(1);
  m.Y1 = m.Y(2);
  m.X2 = m.Y(3);
  m.Y2 = m.Y(4);
  m.X3 = m.Y(5);
  m.Y3 = m.Y(6);
  m.Fi1 = m.Y(7);
  m.Fi2 = m.Y(8);
  m.Fi3 = m.Y(9);
  m.Fi4 = m.Y(10);
  m.VX1 = m.Y(11);
  m.VY1 = m.Y(12);
  m.VX2 = m.Y(13);
  m.VY2 = m.Y(14);
  m.VX3 = m.Y(15);
  m.VY3 = m.Y(16);
  m.W1 = m.Y(17);
  m.W2 = m.Y(18);
  m.W3 = m.Y(19);
  m.W4 = m.Y(20);
}

void ForgetTrails(Dadeza& m) {
  m.Trail1.Forget();
  m.Trail2.Forget();
  m.Trail3.Forget();
}

}  // namespace vantelo
