/*
 * Implements the real pause by sleeping the calling thread through Qt.
 */
#include "platform/pause.h"

#include <QThread>

namespace vantelo {

void ThreadPause::Sleep(int milliseconds) {
  QThread::msleep(static_cast<unsigned long>(milliseconds));
}

}  // namespace vantelo
