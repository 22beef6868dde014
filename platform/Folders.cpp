/*
 * Asks Qt for the user's standard folders on each call and keeps no state between calls.
 */
#include "platform/Folders.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

QString ApplicationDataFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // mkpath creates missing parents too and succeeds when the folder already exists.
    QDir().mkpath(folder);
    return folder;
}

QString TemporaryFolder() {
    return QDir::tempPath();
}

QString DesktopFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString DownloadFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

QString HomeFolder() {
    return QDir::homePath();
}

} // namespace platform
