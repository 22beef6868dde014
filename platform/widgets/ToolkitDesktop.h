#pragma once

namespace platform {

// Makes the toolkit's clipboard, default browser, default applications and beep the desktop
// services in effect (platform/Desktop.h) whenever a test has installed none.
void InstallToolkitDesktop();

} // namespace platform
