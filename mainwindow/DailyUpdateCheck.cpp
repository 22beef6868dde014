// The silent update check that the window starts at most once per calendar day.
#include "mainwindow/frmMain.h"

#include "core/App.h"
#include "updater/VersionCheck.h"
#include "updater/VersionWindow.h"

#include <QDate>
#include <QLocale>

void frmMain::CheckForUpdate() {
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    App& app = App::instance();
    if (app.GetSetting(QStringLiteral("Last Version Check"), QStringLiteral("First Check")) == today)
        return;
    // The window exists, hidden, before the check writes into it.
    VersionWindow::instance().show();
    VersionWindow::instance().hide();
    activateWindow(); // a silent check takes no focus from the main window
    VersionCheck::Start(true);
    app.SaveSetting(QStringLiteral("Last Version Check"), today);
}
