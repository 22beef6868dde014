/*
 * Sets a Qt attribute and, for an effective root user, Chromium's flags, unless the environment
 * already holds some.
 */
#include "platform/WebEngineSetup.h"

#include <QCoreApplication>
#include <unistd.h>

namespace platform {

void PrepareWebEngine() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
}

} // namespace platform
