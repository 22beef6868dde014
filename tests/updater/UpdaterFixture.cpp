/*
 * Gives each updater test folders and a service address of its own and takes them away afterwards.
 * SetUp() redirects the environment variables that decide where files go and which service is
 * asked; TearDown() first lets the checkers end, then closes the window, and only then restores
 * the variables. The helpers build service answers and read the folders and the window's log.
 */
#include "tests/updater/UpdaterFixture.h"

#include "tests/support/QtPrinting.h"
#include "updater/VersionCheck.h"
#include "updater/VersionWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QTimer>

void UpdaterFixture::SetUp() {
    AppFixture::SetUp();
    temp = std::make_unique<QTemporaryDir>();
    home = std::make_unique<QTemporaryDir>();
    savedHome = qgetenv("HOME");
    savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("TMPDIR", temp->path().toUtf8());
    qputenv("HOME", home->path().toUtf8());
    // The desktop's location can be set in a file under XDG_CONFIG_HOME, so HOME alone would not
    // keep the user's own Desktop out.
    qputenv("XDG_CONFIG_HOME", home->path().toUtf8());
    QDir(home->path()).mkpath(QStringLiteral("Desktop"));
    qputenv("VANTREL_UPDATE_SERVICE", stub.Url(ServicePath()).toUtf8());
}

// Checkers go first, since a running one could still use the window, the folders or the service.
void UpdaterFixture::TearDown() {
    EXPECT_TRUE(WaitForCheckersGone()) << VersionCheck::LiveCount() << " checkers still alive";
    if (VersionWindow::IsOpen())
        VersionWindow::instance().close();
    // Carries out deletions put off with deleteLater() before the application is taken down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (app->QuitRequested()) {
        // The quit asked the whole event loop to end; start it once and let it end, so that
        // later tests can run event loops again.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    qputenv("VANTREL_UPDATE_SERVICE", "http://127.0.0.1:9");
    qunsetenv("TMPDIR");
    qputenv("HOME", savedHome);
    // An unset variable and an empty one both read as empty; either ends up unset.
    if (savedConfigHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfigHome);
    AppFixture::TearDown();
}

// The values go in unescaped, exactly as the test gives them.
QByteArray UpdaterFixture::Answer(const QByteArray& version, const QByteArray& url, const QByteArray& md5,
                                  const QByteArray& message) {
    return "<html><cCurrentVersion>" + version + "</cCurrentVersion><cMessage>" + message +
           "</cMessage><cDownloadURL>" + url + "</cDownloadURL><cDownloadMD5>" + md5 +
           "</cDownloadMD5></html>";
}

QString UpdaterFixture::TempFile(const QString& name) const {
    return QDir(temp->path()).filePath(name);
}

// The System filter also brings in links whose target is gone.
QStringList UpdaterFixture::TempEntries() const {
    return QDir(temp->path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QString UpdaterFixture::DesktopFile(const QString& name) const {
    return QDir(home->path()).filePath(QStringLiteral("Desktop/") + name);
}

bool UpdaterFixture::WaitForCheckersGone(int boundMs) {
    return WaitUntil([] { return VersionCheck::LiveCount() == 0; }, boundMs);
}

VersionWindow& UpdaterFixture::Window() {
    return VersionWindow::instance();
}

// Without an open window the log is empty, and none is asked for.
QStringList UpdaterFixture::Log() {
    return VersionWindow::IsOpen() ? VersionWindow::instance().LogLines() : QStringList();
}
