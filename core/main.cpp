#include "core/App.h"
#include "mainwindow/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication toolkit(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    App app;
    app.SetMainWindowFactory([] { frmMain::instance().show(); });
    const int exitCode = app.Run();
    frmMain::destroyInstance();
    return exitCode;
}
