/*
 * Clears the trajectory memory of bodies 1, 2 and 3 together.
 */
#include "engine/model_record.h"

namespace vantelo {

void ForgetTrails(Dadeza& m) {
  m.Trail1.Forget();
  m.Trail2.Forget();
  m.Trail3.Forget();
}

}  // namespace vantelo
