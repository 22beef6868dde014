#pragma once

#include <functional>

// Runs the pieces of the event loop a test waits for, and lets deferred deletions happen.
// Returns whether the condition held before the bound.
bool WaitUntil(const std::function<bool()>& condition, int boundMs = 5000);
