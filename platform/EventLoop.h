#pragma once

namespace platform {

// The cooperative yield of long loops: one pass of the event loop.
void YieldToEventLoop();

} // namespace platform
