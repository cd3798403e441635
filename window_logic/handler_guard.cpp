#include "window_logic/handler_guard.h"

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
    text = QStringLiteral("Ошибка выполнения: ") + QString::fromUtf8(error.what());
  } catch (const std::bad_alloc&) {
    text = QStringLiteral("Не хватило памяти; действие прервано.");
  } catch (const std::exception& error) {
    text = QStringLiteral("Внутренняя ошибка: ") + QString::fromLocal8Bit(error.what());
  } catch (...) {
    text = QStringLiteral("Внутренняя ошибка неизвестного рода.");
  }
  messages.Show(text, QStringLiteral("Vantelo"));
}

}  // namespace vantelo
