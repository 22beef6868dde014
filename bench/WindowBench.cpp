/*
 * Shows the main window and runs the event loop until its news view has finished loading, so that
 * benchmarks start from a settled window.
 */
#include "bench/WindowBench.h"

#include "mainwindow/frmMain.h"
#include "mainwindow/NewsView.h"

#include <cstdio>
#include <QDeadlineTimer>
#include <QTest>

namespace bench {

void ProcessEventsFor(int ms) {
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

frmMain& OpenWindow() {
    frmMain& window = frmMain::instance();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "the window did not show on the display\n");
    bool loaded = false;
    QObject::connect(window.HTMLViewer1(), &QWebEngineView::loadFinished, window.HTMLViewer1(),
                     [&loaded] { loaded = true; });
    // loadFinished comes after a failed load too; without it the wait ends after 10 seconds and
    // the window is returned all the same.
    const QDeadlineTimer deadline(10000);
    while (!loaded && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ProcessEventsFor(500);
    return window;
}

} // namespace bench
