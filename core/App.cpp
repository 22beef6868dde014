/*
 * Covers the life of the one App object, from the constructor that sets the pointer behind
 * instance() to the destructor that clears it. Event_Open drives start-up in order: utility
 * objects, database, branding, main window. The database and lock paths are derived here from the
 * application-data folder.
 */
#include "core/App.h"

#include "core/ctUtils.h"
#include "core/DataFolderLock.h"
#include "core/ServiceAddresses.h"
#include "core/vfp.h"
#include "core/WriteSlices.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"

#include <QDir>
#include <QThread>

namespace {
App* theApp = nullptr;
}

App::App() : cBaseURL(ServiceAddresses::AddOnWordService()) {
    Q_ASSERT(!theApp);
    theApp = this;
    platform::SetBeforeModal(CommitOpenWriteSlice);
}

App::~App() {
    platform::SetBeforeModal({});
    // The data folder stays held until the database is closed.
    oDB.reset();
    dataFolderLock_.reset();
    if (theApp == this)
        theApp = nullptr;
}

App& App::instance() {
    Q_ASSERT(theApp);
    return *theApp;
}

bool App::exists() {
    return theApp != nullptr;
}

void App::Event_Open() {
    Setup();
    OpenDatabase();
    // OpenDatabase returns nothing and signals a failed lock, connection or creation through Quit,
    // so without this test the window would still open.
    if (QuitRequested())
        return;
    LoadBrandingFile();
    if (mainWindowFactory_)
        mainWindowFactory_();
}

void App::Setup() {
    oCTUtils = std::make_unique<ctUtils>();
    oVFP = std::make_unique<vfp>();
}

void App::Sleep(int milliseconds) {
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

QString App::DatabasePath() {
    return QDir(platform::ApplicationDataFolder()).filePath(QStringLiteral("Vantrel.rsd"));
}

QString App::DataFolderLockPath() {
    return DatabasePath() + QStringLiteral(".lock");
}
