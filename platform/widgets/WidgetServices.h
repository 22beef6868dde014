#pragma once

namespace platform {

// Wires the services below the windows to the toolkit's widgets; called once the application
// exists, before any window opens. While long work yields, the windows are painted at about the
// display's rate (FramePacing).
void InstallWidgetServices();

} // namespace platform
