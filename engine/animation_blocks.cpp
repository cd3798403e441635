#include "engine/animation_blocks.h"

namespace vantelo {

void DrawMotor(Dadeza&, Controls&) {}

void EraseChuteBall(Dadeza&, Controls&) {}

void DrawChuteBall(Dadeza&, Controls&) {}

void EraseCrank(Dadeza&, Controls&) {}

void DrawCrank(Dadeza&, Controls&) {}

}  // namespace vantelo
