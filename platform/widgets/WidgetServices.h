#pragma once

namespace platform {

// Wires the services below the windows to the toolkit's widgets; called once the application
// exists, before any window opens. The toolkit's message box and open-file dialog answer the
// dialog seam, its clipboard, browser and beep serve the desktop seam, a long operation learns
// when a widget paints or a modal window is open, and while long work yields the windows are
// painted at about the display's rate.
void InstallWidgetServices();

} // namespace platform
