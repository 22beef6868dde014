#include "platform/NetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>

namespace platform {

QNetworkAccessManager& SharedNetworkAccess() {
    // Parented to the application object so that it goes before the event loop does; made
    // again should a later application object need one.
    static QPointer<QNetworkAccessManager> manager;
    if (manager == nullptr)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

} // namespace platform
