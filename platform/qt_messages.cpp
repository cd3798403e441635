/*
 * Filters Qt's messages so that only critical and fatal ones reach the handler that was replaced.
 */
#include "platform/qt_messages.h"

#include <QtGlobal>

namespace vantelo {
namespace {

QtMessageHandler qtHandler = nullptr;

void DropNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    qtHandler(type, context, message);
  }
}

}  // namespace

void QuietQtMessages() {
  if (qEnvironmentVariableIsSet("QT_LOGGING_RULES")) {
    return;
  }
  // The replaced handler is kept, and DropNotes forwards the messages it lets through to it.
  qtHandler = qInstallMessageHandler(DropNotes);
}

}  // namespace vantelo
