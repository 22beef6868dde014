// One running copy of the program per data folder.
#include "tests/support/AppFixture.h"

#include "core/DataFolderLock.h"
#include "platform/Folders.h"
#include "tests/support/QtPrinting.h"

#include <csignal>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryDir>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

QString SystemReason(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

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

void WriteLockFile(const QByteArray& bytes) {
    QFile lock(App::DataFolderLockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write(bytes);
}

QByteArray LockLines(qint64 pid, const QString& host) {
    return QByteArray::number(pid) + "\nvantrel\n" + host.toUtf8() + "\n";
}

// A process of its own that holds the lock file, with the given lines in it, until it is ended.
class LockHolder {
public:
    explicit LockHolder(const QByteArray& lines) {
        const QByteArray path = QFile::encodeName(App::DataFolderLockPath());
        int ready[2];
        if (pipe(ready) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) { // only calls that are safe after a fork
            const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0600);
            if (fd < 0 || flock(fd, LOCK_EX) != 0 || ftruncate(fd, 0) != 0 ||
                ::write(fd, lines.constData(), static_cast<std::size_t>(lines.size())) != lines.size())
                _exit(1);
            if (::write(ready[1], "x", 1) != 1)
                _exit(1);
            for (;;)
                pause();
        }
        ::close(ready[1]);
        char mark = 0;
        holding_ = pid_ > 0 && ::read(ready[0], &mark, 1) == 1;
        ::close(ready[0]);
    }
    ~LockHolder() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    bool Holding() const { return holding_; }
    qint64 Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    bool holding_ = false;
};

QString AlreadyRunning() {
    return "Vantrel is already running with this data folder:\n" +
           QDir::toNativeSeparators(platform::ApplicationDataFolder()) +
           "\n\nQuit it before you start the program again.";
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

// Places where no lock can be made, and nothing that waits. The first three stop a test that runs as root
// too, whom file modes do not stop; the last is tried only where file modes bind the test.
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
        QString reason;
    } cases[] = {
        {"a folder", [&] { return QDir().mkdir(lock); }, [&] { QDir().rmdir(lock); }, SystemReason(EISDIR)},
        {"a link to nowhere", [&] { return QFile::link(folder + "/nowhere/x.lock", lock); },
         [&] { QFile::remove(lock); }, "it is a link, not a file"},
        {"a FIFO", [&] { return mkfifo(QFile::encodeName(lock).constData(), 0600) == 0; },
         [&] { QFile::remove(lock); }, "it is not a regular file"},
        {"a folder that cannot be written",
         [&] { return geteuid() != 0 && QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner); },
         [&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); },
         SystemReason(EACCES)},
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
                        QDir::toNativeSeparators(lock) + "\nReason: " + c.reason})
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

// Whatever a killed run leaves in the lock file, no running copy holds its lock: the start takes
// it over without a word, writes its own lines, and opens the database.
TEST_F(DataFolderLockTest, LeftoverLockFilesAreTakenOverWhateverTheyHold) {
    QByteArray randomBytes(5000, Qt::Uninitialized);
    QRandomGenerator random(26);
    for (char& byte : randomBytes)
        byte = static_cast<char>(random.generate());
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        // A start in a process-id namespace of its own has the same process id each time.
        {"this process's own id", LockLines(QCoreApplication::applicationPid(), QSysInfo::machineHostName())},
        {"nothing", {}},
        {"random bytes", randomBytes},
        {"a line cut short", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLockFile(c.bytes);
        dialogs.Clear();
        app.reset();
        app = std::make_unique<App>();
        Open();
        EXPECT_TRUE(dialogs.Requests().empty()) << dialogs.Texts().join('\n').toStdString();
        EXPECT_TRUE(app->oDB && app->oDB->IsConnected());
        EXPECT_EQ(FileBytes(App::DataFolderLockPath()).split('\n').value(0),
                  QByteArray::number(QCoreApplication::applicationPid()));
        app.reset();
        EXPECT_FALSE(QFile::exists(App::DataFolderLockPath()));
    }
}

// A lock that another process holds keeps this start off the folder; the message names the
// computer when the holder's lines name another one.
TEST_F(DataFolderLockTest, ALockAnotherProcessHoldsIsRefusedAndNamesItsComputer) {
    const QString folder = QDir::toNativeSeparators(platform::ApplicationDataFolder());
    const struct {
        const char* name;
        QString host;
        QString message;
    } cases[] = {
        {"this computer", QSysInfo::machineHostName(), AlreadyRunning()},
        {"another computer", "far-desk.example",
         "Vantrel is running on the computer \"far-desk.example\" with this data folder:\n" + folder +
             "\n\nQuit it there before you start the program here."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray lines = LockLines(4242, c.host);
        const LockHolder holder(lines);
        ASSERT_TRUE(holder.Holding());
        dialogs.Clear();
        app.reset();
        app = std::make_unique<App>();
        Open();
        EXPECT_TRUE(app->QuitRequested());
        EXPECT_FALSE(app->oDB && app->oDB->IsConnected());
        EXPECT_EQ(dialogs.Texts(), QStringList{c.message});
        app.reset();
        EXPECT_EQ(FileBytes(App::DataFolderLockPath()), lines);
    }
}

// A folder shared with another computer may not share its locks: a free lock that another
// computer wrote is taken over only when the user says that the copy there has ended.
TEST_F(DataFolderLockTest, AFreeLockOfAnotherComputerIsTakenOverOnlyWhenTheUserSaysSo) {
    const QByteArray lines = LockLines(4242, "far-desk.example");
    for (const char* answer : {"Quit", "Start Here"}) {
        SCOPED_TRACE(answer);
        WriteLockFile(lines);
        dialogs.Clear();
        dialogs.Answer(answer);
        app.reset();
        app = std::make_unique<App>();
        Open();
        ASSERT_EQ(dialogs.Requests().size(), 1u);
        EXPECT_EQ(dialogs.Requests().front().text,
                  "Vantrel was last started on the computer \"far-desk.example\" with this data folder, and "
                  "may still be running there:\n" +
                      QDir::toNativeSeparators(platform::ApplicationDataFolder()) +
                      "\n\nTwo copies on one folder can damage its database. If it runs there, quit it there "
                      "first.");
        EXPECT_EQ(dialogs.Requests().front().buttons, (QStringList{"Quit", "Start Here"}));
        const bool started = QString(answer) == "Start Here";
        EXPECT_EQ(app->QuitRequested(), !started);
        EXPECT_EQ(app->oDB && app->oDB->IsConnected(), started);
        if (!started) {
            EXPECT_EQ(FileBytes(App::DataFolderLockPath()), lines);
        }
        app.reset();
    }
}

// A second start makes its own lock on the same file, as a second copy of the program does.
TEST_F(DataFolderLockTest, ASecondCopyIsRefusedWhileTheFirstRuns) {
    Open();
    EXPECT_EQ(DataFolderLock(App::DataFolderLockPath()).Take().state, DataFolderLock::State::HeldByAnother);
    EXPECT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (cListName) VALUES ('still mine')"));
    app.reset();
    EXPECT_EQ(DataFolderLock(App::DataFolderLockPath()).Take().state, DataFolderLock::State::Held);
}
