#pragma once

#include <sys/types.h>

namespace bench {

// An X display for benchmarks of the real window: the one of xvfb-run when the benchmark runs
// under it, else an Xvfb of its own (1280x1024, 24 bits) on a free display, ended with this
// object. Sets DISPLAY for the toolkit. Make it before the toolkit.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // False, after saying so, when no display could be had.
    bool Ready() const { return ready_; }

private:
    bool startServer();

    pid_t server_ = -1;
    bool ready_ = false;
};

} // namespace bench
