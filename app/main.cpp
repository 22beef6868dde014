/*
 * Brings up the toolkit, then the grid plug-in, then App, which gets the main window as a factory
 * to call. A failed plug-in load ends the process with code 1 before an App exists.
 */
#include "core/App.h"
#include "mainwindow/frmMain.h"
#include "platform/plugin/PluginLoader.h"
#include "platform/WebEngineSetup.h"
#include "platform/widgets/ToolkitFont.h"
#include "platform/widgets/WidgetServices.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    platform::PrepareWebEngine();
    QApplication toolkit(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    platform::ApplyToolkitFont();
    platform::InstallWidgetServices();
    // The grid plug-in is loaded and its members bound before anything else starts.
    const plugin::PluginLoadResult grid = plugin::LoadGridPlugin(plugin::GridPluginBesideExecutable());
    if (!grid) {
        qCritical("Vantrel cannot start: %s", qPrintable(grid.error));
        return 1;
    }
    App app;
    app.SetMainWindowFactory([] { frmMain::instance().show(); });
    const int exitCode = app.Run();
    // The window goes while app and toolkit still exist; being locals, they are destroyed only on
    // return.
    frmMain::destroyInstance();
    return exitCode;
}
