#pragma once

// How long a piece of work takes, by the steady clock: the one way the benchmarks time.
#include <chrono>

namespace bench {

// Runs the work once; in milliseconds.
template <typename Work> double Milliseconds(Work&& work) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace bench
