#pragma once

namespace platform {

// The cooperative yield of long loops: one pass of the event loop. Every pending event is
// handled, input included; the widget layer paints the windows at most at about the display's
// rate while a yield runs, so a yield costs what the screen needs rather than a frame. Answers
// whether the loop goes on: false once the user has stopped the running long operation.
bool YieldToEventLoop();

// Whether a cooperative yield is running (yields nest).
bool InsideYield();

// The yield of a loop that only shows what is stored (a view's load, a walk to a row): once the
// operation is stopped the loop runs on to its end without yielding, so that the view is whole.
class YieldUntilStopped {
public:
    void operator()() { yielding_ = yielding_ && YieldToEventLoop(); }

private:
    bool yielding_ = true;
};

} // namespace platform
