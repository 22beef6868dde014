/*
 * Starts the toolkit, runs the application and returns its exit code. The main window is destroyed
 * while App and the toolkit still exist.
 */
#include "core/App.h"
#include "mainwindow/frmMain.h"
#include "platform/ToolkitFont.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication toolkit(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    platform::ApplyToolkitFont();
    App app;
    app.SetMainWindowFactory([] { frmMain::instance().show(); });
    const int exitCode = app.Run();
    frmMain::destroyInstance();
    return exitCode;
}
