#pragma once

#include <functional>

namespace platform {

// Marks a long operation that yields to the event loop while it runs (a download, a
// generation, a check of many names). While one runs, handlers of the window do not start a
// second one inside it, and actions that must wait (closing the window) are queued until it has
// ended. Operations nest; the queue runs when the outermost one ends.
class LongOperation {
public:
    LongOperation();
    ~LongOperation();
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

    static bool IsRunning();
    // Runs the action now when no operation runs, else once the running one has ended.
    static void WhenIdle(std::function<void()> action);
};

} // namespace platform
