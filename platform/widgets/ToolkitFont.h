#pragma once

namespace platform {

// Gives the application the system font of its layouts: a compact sans at 12 pixels
// (Liberation Sans when installed, else the default sans), so that captions fit the control
// sizes the windows were laid out with.
void ApplyToolkitFont();

} // namespace platform
