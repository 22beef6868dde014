/*
 * Checks the condition at least once, then alternates short rounds of events with deferred
 * deletions, which processEvents() alone may leave waiting, until the bound has passed.
 */
#include "tests/support/WaitUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>

bool WaitUntil(const std::function<bool()>& condition, int boundMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            return true;
        if (clock.elapsed() > boundMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}
