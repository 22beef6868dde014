#pragma once

namespace platform {

// Wires the services below the windows to the toolkit's widgets; called once the application
// exists, before any window opens. The toolkit's message box and open-file dialog answer the
// dialog seam, its clipboard, browser and beep serve the desktop seam, and while long work
// yields the windows are painted at about the display's rate.
void InstallWidgetServices();

} // namespace platform
