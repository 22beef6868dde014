#pragma once

#include <QString>

namespace platform {

// The user's application-data folder (XDG data home), created when missing.
QString ApplicationDataFolder();
QString TemporaryFolder();
// Where the user's folders would be; none of them is created, so each may be missing.
QString DesktopFolder();
QString DownloadFolder();
QString HomeFolder();

} // namespace platform
