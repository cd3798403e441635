/*
 * Runs one handler and turns any exception it throws into a message shown in a box titled
 * "Vantelo", so control returns normally to the caller.
 */
#include "window_logic/handler_guard.h"

#include <QCoreApplication>

#include <exception>
#include <new>

#include "platform/errors.h"

namespace vantelo {

void RunHandler(MessageBox& messages, const std::function<void()>& handler) {
  QString text;
  try {
    handler();
    return;
  } catch (const RuntimeError& error) {
    text = QCoreApplication::translate("RunHandler", "Ошибка выполнения: ") +
           QString::fromUtf8(error.what());
  } catch (const std::bad_alloc&) {
    text = QCoreApplication::translate("RunHandler", "Не хватило памяти; действие прервано.");
  } catch (const std::exception& error) {
    text = QCoreApplication::translate("RunHandler", "Внутренняя ошибка: ") +
           QString::fromLocal8Bit(error.what());
  } catch (...) {
    text = QCoreApplication::translate("RunHandler", "Внутренняя ошибка неизвестного рода.");
  }
  // Reached only when an exception was caught; a successful handler returns before this line.
  messages.Show(text, QStringLiteral("Vantelo"));
}

}  // namespace vantelo
