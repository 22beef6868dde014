// One running copy of the program per data folder.
#include "tests/support/AppFixture.h"

#include "core/DataFolderLock.h"
#include "platform/Folders.h"
#include "tests/support/QtPrinting.h"

#include <csignal>
#include <functional>
#include <grp.h>
#include <memory>
#include <optional>
#include <pwd.h>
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
#include <vector>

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
    explicit LockHolder(const QByteArray& lines, const QString& lockPath = App::DataFolderLockPath(),
                        mode_t mode = 0600) {
        const QByteArray path = QFile::encodeName(lockPath);
        int ready[2];
        if (pipe(ready) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) { // only calls that are safe after a fork
            const int fd = ::open(path.constData(), O_RDWR | O_CREAT, mode);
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

QByteArray RandomBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(26);
    for (char& byte : bytes)
        byte = static_cast<char>(random.generate());
    return bytes;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

struct stat Status(const QString& path) {
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Another user's ids, for files and processes that are not this run's: only root can make them.
struct OtherUser {
    uid_t uid = 0;
    gid_t gid = 0;
};

std::optional<OtherUser> AnotherUser() {
    const passwd* nobody = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    if (!nobody || nobody->pw_uid == 0)
        return std::nullopt;
    return OtherUser{nobody->pw_uid, nobody->pw_gid};
}

bool GiveTo(const QString& path, const OtherUser& user) {
    return ::lchown(QFile::encodeName(path).constData(), user.uid, user.gid) == 0;
}

bool SetMode(const QString& path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Other copies of the program on one lock file, each in a process of its own, run as the given
// user or as this one, and all released at once. Each holds what it took until it is ended.
class LockTakers {
public:
    LockTakers(int count, const QString& lockPath, std::optional<OtherUser> user) {
        for (int i = 0; i < count; ++i) {
            auto& taker = takers_.emplace_back(std::make_unique<QProcess>());
            if (user)
                taker->setChildProcessModifier([ids = *user] {
                    if (setgroups(0, nullptr) != 0 || setgid(ids.gid) != 0 || setuid(ids.uid) != 0)
                        _exit(127);
                });
            taker->start(LOCK_TAKER_PATH, {lockPath});
        }
    }
    ~LockTakers() {
        for (auto& taker : takers_) {
            taker->closeWriteChannel();
            taker->waitForFinished();
        }
    }
    // The state each one reached, with its detail.
    QStringList Outcomes() {
        for (auto& taker : takers_)
            if (!taker->waitForStarted())
                return {};
        for (auto& taker : takers_)
            taker->write("go\n");
        QStringList outcomes;
        for (auto& taker : takers_) {
            while (!taker->canReadLine() && taker->waitForReadyRead()) {
            }
            outcomes << QString::fromUtf8(taker->readLine()).trimmed();
        }
        return outcomes;
    }

private:
    std::vector<std::unique_ptr<QProcess>> takers_;
};

QString Outcome(DataFolderLock::State state, const QString& detail = {}) {
    return (QString::number(static_cast<int>(state)) + ' ' + detail).trimmed();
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

// Places where no lock can be made, and nothing that waits; what is at the lock's name and is not
// a lock is left as it is. All but the last stop a test that runs as root too, whom file modes do
// not stop; the last is tried only where file modes bind the test.
TEST_F(DataFolderLockTest, WithoutTheLockTheDatabaseIsNotOpened) {
    Open();
    ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (ID, cListName) VALUES (1, 'shoes')"));
    app.reset();
    const QByteArray before = FileBytes(App::DatabasePath());
    const QString lock = App::DataFolderLockPath();
    const QString folder = platform::ApplicationDataFolder();
    const QString notes = QDir(folder).filePath("notes.txt");
    const QByteArray database = QFile::encodeName(App::DatabasePath());
    const QString hardLink = "it is a hard link to another file";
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
        {"a hard link to the database",
         [&] { return ::link(database.constData(), QFile::encodeName(lock).constData()) == 0; },
         [&] { QFile::remove(lock); }, hardLink},
        // Lines that name another computer, which are not read from a file that is not the lock.
        {"a hard link to another file",
         [&] {
             return WriteFile(notes, LockLines(4242, "far-desk.example")) &&
                    ::link(QFile::encodeName(notes).constData(), QFile::encodeName(lock).constData()) == 0;
         },
         [&] { QFile::remove(lock), QFile::remove(notes); }, hardLink},
        {"random bytes", [&] { return WriteFile(lock, RandomBytes(5000)); }, [&] { QFile::remove(lock); },
         "it is not a lock file"},
        {"text that is not a lock's lines", [&] { return WriteFile(lock, "shoes\nboots\n"); },
         [&] { QFile::remove(lock); }, "it is not a lock file"},
        {"a folder that cannot be written",
         [&] { return geteuid() != 0 && QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner); },
         [&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); },
         SystemReason(EACCES)},
    };
    for (const auto& c : cases) {
        if (!c.make())
            continue;
        const struct stat made = Status(lock);
        const QByteArray left = S_ISREG(made.st_mode) ? FileBytes(lock) : QByteArray();
        dialogs.Clear();
        app = std::make_unique<App>();
        Open();
        const bool opened = app->oDB && app->oDB->IsConnected();
        app.reset();
        const struct stat after = Status(lock);
        if (S_ISREG(made.st_mode)) {
            EXPECT_EQ(FileBytes(lock), left) << c.name;
            EXPECT_EQ(after.st_nlink, made.st_nlink) << c.name;
        }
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
// it over without a word, makes the file its own with its own lines, and opens the database.
// A lock of another user's run is tried only where the test may make one.
TEST_F(DataFolderLockTest, LeftoverLockFilesAreTakenOver) {
    const std::optional<OtherUser> otherUser = AnotherUser();
    const QString lock = App::DataFolderLockPath();
    const struct {
        const char* name;
        QByteArray bytes;
        std::function<bool()> make;
    } cases[] = {
        // A start in a process-id namespace of its own has the same process id each time.
        {"this process's own id", LockLines(QCoreApplication::applicationPid(), QSysInfo::machineHostName()),
         [] { return true; }},
        {"nothing", {}, [] { return true; }},
        {"a line cut short", "12", [] { return true; }},
        {"another user's", LockLines(4242, QSysInfo::machineHostName()),
         [&] { return otherUser && GiveTo(lock, *otherUser) && SetMode(lock, 0600); }},
        {"one set to no access", LockLines(4242, QSysInfo::machineHostName()),
         [&] { return SetMode(lock, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLockFile(c.bytes);
        if (!c.make()) {
            QFile::remove(lock);
            continue;
        }
        dialogs.Clear();
        app.reset();
        app = std::make_unique<App>();
        Open();
        EXPECT_TRUE(dialogs.Requests().empty()) << dialogs.Texts().join('\n').toStdString();
        EXPECT_TRUE(app->oDB && app->oDB->IsConnected());
        EXPECT_EQ(FileBytes(App::DataFolderLockPath()).split('\n').value(0),
                  QByteArray::number(QCoreApplication::applicationPid()));
        EXPECT_EQ(Status(lock).st_uid, geteuid());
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

// Another user's run, or a file set to no access, can leave a lock that this user cannot write or
// even open, in a folder that this user may write. The starts run as another user where the test
// may start one, and otherwise as this user, on the cases that need no other user.
class LockOfAnotherUserTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(!taker || GiveTo(folder.path(), *taker));
    }
    // A leftover of the starts' own user, that this user cannot open: set to no access.
    bool OwnLeftoverWithoutAccess() {
        return WriteFile(lock, lines) && (!taker || GiveTo(lock, *taker)) && SetMode(lock, 0);
    }
    // A leftover of the test's user, which is another user than the starts' one.
    bool Leftover(mode_t mode) { return WriteFile(lock, lines) && SetMode(lock, mode); }

    const std::optional<OtherUser> taker = AnotherUser();
    QTemporaryDir folder;
    const QString lock = folder.filePath("Vantrel.rsd.lock");
    const QByteArray lines = LockLines(4242, QSysInfo::machineHostName());
};

// A start takes such a lock over unless a running copy holds it, and leaves what is not a lock as
// it is.
TEST_F(LockOfAnotherUserTest, ALockThisUserCannotWriteIsTakenOverUnlessItIsHeld) {
    using State = DataFolderLock::State;
    const QString notes = folder.filePath("notes.txt");
    std::optional<LockHolder> holder;
    const auto heldBy = [&](mode_t mode) {
        holder.emplace(lines, lock, mode);
        return holder->Holding() && SetMode(lock, mode);
    };
    const struct {
        const char* name;
        bool needsAnotherUser;
        std::function<bool()> make;
        QString outcome;
    } cases[] = {
        {"this user's, set to no access", false, [&] { return OwnLeftoverWithoutAccess(); },
         Outcome(State::Held)},
        {"another user's, which this user cannot read", true, [&] { return Leftover(0600); },
         Outcome(State::Held)},
        {"another user's, which this user can read", true, [&] { return Leftover(0644); },
         Outcome(State::Held)},
        {"another user's, held by its run", true, [&] { return heldBy(0600); },
         Outcome(State::HeldByAnother)},
        {"another user's that this user can read, held by its run", true, [&] { return heldBy(0644); },
         Outcome(State::HeldByAnother)},
        {"another user's hard link to another file", true,
         [&] {
             return WriteFile(notes, lines) && SetMode(notes, 0600) &&
                    ::link(QFile::encodeName(notes).constData(), QFile::encodeName(lock).constData()) == 0;
         },
         Outcome(State::Unusable, "it is a hard link to another file")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsAnotherUser && !taker)
            continue;
        ASSERT_TRUE(c.make());
        const struct stat made = Status(lock);
        {
            LockTakers takers(1, lock, taker);
            EXPECT_EQ(takers.Outcomes(), QStringList{c.outcome});
            const struct stat now = Status(lock);
            if (c.outcome == Outcome(State::Held)) {
                EXPECT_EQ(now.st_uid, taker ? taker->uid : geteuid());
                EXPECT_EQ(now.st_nlink, 1u);
            } else {
                EXPECT_EQ(now.st_ino, made.st_ino);
                EXPECT_EQ(FileBytes(lock), lines);
            }
        }
        holder.reset();
        QFile::remove(lock);
        QFile::remove(notes);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList());
    }
}

// Starts released together on such a leftover: exactly one takes it over, and each of the others
// finds it held.
TEST_F(LockOfAnotherUserTest, OfStartsReleasedTogetherOnALeftoverExactlyOneTakesIt) {
    using State = DataFolderLock::State;
    const struct {
        const char* name;
        bool needsAnotherUser;
        std::function<bool()> make;
    } cases[] = {
        {"this user's, set to no access", false, [&] { return OwnLeftoverWithoutAccess(); }},
        {"another user's, which this user cannot read", true, [&] { return Leftover(0600); }},
        {"another user's, which this user can read", true, [&] { return Leftover(0644); }},
    };
    constexpr int starts = 8;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsAnotherUser && !taker)
            continue;
        ASSERT_TRUE(c.make());
        {
            LockTakers takers(starts, lock, taker);
            const QStringList outcomes = takers.Outcomes();
            EXPECT_EQ(outcomes.count(Outcome(State::Held)), 1) << outcomes.join(", ").toStdString();
            EXPECT_EQ(outcomes.count(Outcome(State::HeldByAnother)), starts - 1)
                << outcomes.join(", ").toStdString();
        }
        QFile::remove(lock);
    }
}
