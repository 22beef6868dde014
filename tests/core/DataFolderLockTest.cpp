// One running copy of the program per data folder.
#include "tests/support/AppFixture.h"

#include "platform/Folders.h"
#include "tests/support/QtPrinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <system_error>
#include <unistd.h>

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lock a copy of the program leaves when it is killed: its process has ended.
void LeaveLockOfAnEndedProcess() {
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());

    QTemporaryDir temp;
    QLockFile model(temp.filePath("model.lock"));
    ASSERT_TRUE(model.tryLock(0));
    QByteArrayList lines = FileBytes(temp.filePath("model.lock")).split('\n');
    lines[0] = QByteArray::number(pid);
    QFile lock(App::DataFolderLockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(lines.join('\n'));
}

} // namespace

class DataFolderLockTest : public AppFixture {};

TEST_F(DataFolderLockTest, SecondCopyOnTheSameFolderSaysSoAndLeavesTheFileAlone) {
    Open();
    ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (ID, cListName) VALUES (1, 'shoes')"));
    app.reset();
    const QByteArray before = FileBytes(App::DatabasePath());

    // Another copy of the program runs on this folder and holds its lock.
    QLockFile running(App::DataFolderLockPath());
    ASSERT_TRUE(running.tryLock(0));
    app = std::make_unique<App>();
    Open();
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_NE(app->ExitCode(), 0);
    EXPECT_EQ(dialogs.Texts(), QStringList{"Vantrel is already running with this data folder:\n" +
                                           QDir::toNativeSeparators(platform::ApplicationDataFolder()) +
                                           "\n\nQuit it before you start the program again."});
    app.reset();
    EXPECT_EQ(FileBytes(App::DatabasePath()), before);
    EXPECT_FALSE(QFile::exists(App::DatabasePath() + "-wal"));

    running.unlock();
    dialogs.Clear();
    Restart();
    EXPECT_FALSE(app->QuitRequested());
    EXPECT_EQ(Column("SELECT cListName FROM tDomainLists"), QStringList{"shoes"});
}

// Places where no lock can be made. The first two stop a test that runs as root too, whom file
// modes do not stop; the last is tried only where file modes bind the test.
TEST_F(DataFolderLockTest, WithoutTheLockTheDatabaseIsNotOpened) {
    Open();
    ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (ID, cListName) VALUES (1, 'shoes')"));
    app.reset();
    const QByteArray before = FileBytes(App::DatabasePath());
    const QString lock = App::DataFolderLockPath();
    const QString folder = platform::ApplicationDataFolder();
    const struct {
        const char* name;
        std::function<bool()> make;
        std::function<void()> undo;
        int error;
    } cases[] = {
        {"a folder", [&] { return QDir().mkdir(lock); }, [&] { QDir().rmdir(lock); }, EISDIR},
        {"a link to nowhere", [&] { return QFile::link(folder + "/nowhere/x.lock", lock); },
         [&] { QFile::remove(lock); }, ENOENT},
        {"a folder that cannot be written",
         [&] { return geteuid() != 0 && QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner); },
         [&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); },
         EACCES},
    };
    for (const auto& c : cases) {
        if (!c.make())
            continue;
        dialogs.Clear();
        app = std::make_unique<App>();
        Open();
        const bool opened = app->oDB && app->oDB->IsConnected();
        app.reset();
        c.undo();
        EXPECT_FALSE(opened) << c.name;
        EXPECT_EQ(
            dialogs.Texts(),
            QStringList{"Vantrel cannot lock its data folder, and does not open its database without that "
                        "lock.\n\nLock file: " +
                        QDir::toNativeSeparators(lock) +
                        "\nReason: " + QString::fromStdString(std::generic_category().message(c.error))})
            << c.name;
        EXPECT_EQ(FileBytes(App::DatabasePath()), before) << c.name;
        EXPECT_FALSE(QFile::exists(App::DatabasePath() + "-wal")) << c.name;
    }
}

TEST_F(DataFolderLockTest, RunningCopyHoldsTheFolderUntilItEnds) {
    Open();
    QLockFile second(App::DataFolderLockPath());
    EXPECT_FALSE(second.tryLock(0));
    app.reset();
    EXPECT_TRUE(second.tryLock(0));
}

TEST_F(DataFolderLockTest, LockOfAProcessThatEndedIsTakenOver) {
    LeaveLockOfAnEndedProcess();
    Open();
    EXPECT_FALSE(app->QuitRequested());
    EXPECT_TRUE(dialogs.Requests().empty()) << dialogs.Texts().join('\n').toStdString();
    qint64 holder = 0;
    QString host, application;
    ASSERT_TRUE(QLockFile(App::DataFolderLockPath()).getLockInfo(&holder, &host, &application));
    EXPECT_EQ(holder, QCoreApplication::applicationPid());
}
