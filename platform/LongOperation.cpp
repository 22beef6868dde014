#include "platform/LongOperation.h"

#include "platform/FramePacing.h"

#include <QCoreApplication>
#include <vector>

namespace platform {
namespace {

int depth = 0;

std::vector<std::function<void()>>& waiting() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

} // namespace

LongOperation::LongOperation() {
    ++depth;
    // The windows are painted at the display's rate while it runs, its local waits included.
    if (QCoreApplication::instance())
        FramePacing::Instance();
}

LongOperation::~LongOperation() {
    if (--depth > 0)
        return;
    // An action may start another operation, which queues anew; take the queue first.
    std::vector<std::function<void()>> actions;
    actions.swap(waiting());
    for (auto& action : actions)
        action();
}

bool LongOperation::IsRunning() {
    return depth > 0;
}

void LongOperation::WhenIdle(std::function<void()> action) {
    if (depth == 0)
        action();
    else
        waiting().push_back(std::move(action));
}

} // namespace platform
