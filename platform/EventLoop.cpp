#include "platform/EventLoop.h"

#include "platform/FramePacing.h"

#include <QCoreApplication>

namespace platform {

void YieldToEventLoop() {
    FramePacing& pacing = FramePacing::Instance();
    pacing.EnterYield();
    QCoreApplication::processEvents();
    pacing.LeaveYield();
}

} // namespace platform
