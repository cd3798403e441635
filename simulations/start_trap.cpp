#include "simulations/start_trap.h"

#include "platform/errors.h"

namespace vantelo {

void RunWithStartTrap(Controls& ui, const std::function<void()>& routine) {
  try {
    routine();
  } catch (const RuntimeError&) {
    ui.Messages.Show(QStringLiteral("Введите правильно данные"), QStringLiteral("Dadeza"));
  }
}

}  // namespace vantelo
