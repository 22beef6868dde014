#include "tests/support/ProgramEnvironment.h"

#include "platform/WebEngineSetup.h"
#include "platform/widgets/ToolkitFont.h"
#include "platform/widgets/WidgetServices.h"

#include <QDir>
#include <QFile>

ProgramEnvironment::Surroundings::Surroundings(Screen screen) {
    qputenv("QT_QPA_PLATFORM", screen == Screen::Offscreen ? "offscreen" : "xcb");
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    // Every variable the program reads, so that none of the user's own values takes part.
    for (const char* variable : {"VANTREL_ADDON_WORD_SERVICE", "VANTREL_AVAILABILITY_SERVICE",
                                 "VANTREL_UPDATE_SERVICE", "VANTREL_NEWS_PAGE", "VANTREL_PUBLISHER_WEB_SITE",
                                 "VANTREL_REGISTRAR_SITE", "VANTREL_KEYWORD_RESEARCH_SITE"})
        qputenv(variable, "http://127.0.0.1:9");
    // The storefront is only shown and handed to the browser, never fetched; it keeps its form.
    qputenv("VANTREL_STOREFRONT_SITE", "http://www.storefront.invalid/");
    qputenv("VANTREL_RESELLER_ACCOUNT", "100001");
    platform::PrepareWebEngine();
}

ProgramEnvironment::ProgramEnvironment(int& argc, char** argv, Screen screen)
    : surroundings_(screen), application_(argc, argv) {
    platform::ApplyToolkitFont();
    platform::InstallWidgetServices();
}

void ProgramEnvironment::EmptyDataHome() const {
    const QDir home(surroundings_.dataHome.path());
    for (const QFileInfo& entry :
         home.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}
