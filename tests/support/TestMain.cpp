// The main of every test binary: a headless Qt application, a private data folder, every service
// address pointed at a closed port on 127.0.0.1, so that no test reaches out, and the reseller
// account fixed.
#include "platform/ToolkitFont.h"
#include "platform/WebEngineSetup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    // Every variable the program reads, so that none of the user's own values takes part.
    for (const char* variable : {"VANTREL_ADDON_WORD_SERVICE", "VANTREL_AVAILABILITY_SERVICE",
                                 "VANTREL_UPDATE_SERVICE", "VANTREL_NEWS_PAGE", "VANTREL_PUBLISHER_WEB_SITE",
                                 "VANTREL_REGISTRAR_SITE", "VANTREL_KEYWORD_RESEARCH_SITE"})
        qputenv(variable, "http://127.0.0.1:9");
    // The storefront is only shown and handed to the (recorded) browser; it keeps its form.
    qputenv("VANTREL_STOREFRONT_SITE", "http://www.storefront.invalid/");
    qputenv("VANTREL_RESELLER_ACCOUNT", "100001");
    platform::PrepareWebEngine();
    QApplication application(argc, argv);
    platform::ApplyToolkitFont();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
