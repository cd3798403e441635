/*
 * Runs a start routine and turns any RuntimeError it throws into the "enter the data correctly"
 * message box, titled Dadeza.
 */
#include "simulations/start_trap.h"

#include <QCoreApplication>

#include "platform/errors.h"

namespace vantelo {

void RunWithStartTrap(Controls& ui, const std::function<void()>& routine) {
  try {
    routine();
  } catch (const RuntimeError&) {
    ui.Messages.Show(QCoreApplication::translate("StartTrap", "Введите правильно данные"),
                     QStringLiteral("Dadeza"));
  }
}

}  // namespace vantelo
