/*
 * Runs one pass of pending Qt events, counting nested yields, and checks for a stop request
 * afterwards, so a stop made during that pass counts at once.
 */
#include "platform/EventLoop.h"

#include "platform/LongOperation.h"

#include <QCoreApplication>

namespace platform {
namespace {
int yieldDepth = 0;
} // namespace

bool YieldToEventLoop() {
    ++yieldDepth;
    QCoreApplication::processEvents();
    --yieldDepth;
    return !LongOperation::StopRequested();
}

bool InsideYield() {
    return yieldDepth > 0;
}

} // namespace platform
