#pragma once

namespace platform {

// What Qt WebEngine (the news view) needs before the application object exists: OpenGL
// contexts shared with the widgets, and, when running as root, Chromium without its sandbox,
// which refuses to start for root.
void PrepareWebEngine();

} // namespace platform
