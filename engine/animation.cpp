#include "engine/animation.h"

namespace vantelo {

void DrawStep(Dadeza& m, Controls& ui) {
  static_cast<void>(m);
  static_cast<void>(ui);
}

}  // namespace vantelo
