/*
 * Processes pending events with painting paced, then checks for a stop, which those very events
 * may have requested.
 */
#include "platform/EventLoop.h"

#include "platform/FramePacing.h"
#include "platform/LongOperation.h"

#include <QCoreApplication>

namespace platform {

bool YieldToEventLoop() {
    FramePacing& pacing = FramePacing::Instance();
    pacing.EnterYield();
    QCoreApplication::processEvents();
    pacing.LeaveYield();
    return !LongOperation::StopRequested();
}

} // namespace platform
