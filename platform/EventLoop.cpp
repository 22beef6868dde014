#include "platform/EventLoop.h"

#include <QCoreApplication>

namespace platform {

void YieldToEventLoop() {
    QCoreApplication::processEvents();
}

} // namespace platform
