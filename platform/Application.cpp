/*
 * Runs the Qt event loop around a start-up handler: Run queues Event_Open for the loop's first
 * turn and returns the code that Quit recorded, if any.
 */
#include "platform/Application.h"

#include <QCoreApplication>
#include <QTimer>

namespace platform {

Application::Application() = default;
Application::~Application() = default;

int Application::Run() {
    QTimer::singleShot(0, [this] {
        Event_Open();
        // A Quit made before Run found no loop to end, so it is repeated here.
        if (quitRequested_)
            QCoreApplication::exit(exitCode_);
    });
    const int loopCode = QCoreApplication::exec();
    return quitRequested_ ? exitCode_ : loopCode;
}

void Application::Quit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
    QCoreApplication::exit(exitCode);
}

int Application::MajorVersion() const {
    return VANTREL_MAJOR_VERSION;
}
int Application::MinorVersion() const {
    return VANTREL_MINOR_VERSION;
}

} // namespace platform
