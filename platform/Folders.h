#pragma once

#include <QString>

namespace platform {

// The user's application-data folder (XDG data home), created when missing.
QString ApplicationDataFolder();
QString TemporaryFolder();
QString DesktopFolder();

} // namespace platform
