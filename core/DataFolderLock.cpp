#include "core/DataFolderLock.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

QString systemReason(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

// A lock file is a few short lines; more is not read.
constexpr qint64 kLockFileLimit = 4096;

const QString kNotALockFile = QStringLiteral("it is not a lock file");

// An open file, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

QByteArray contents(int fd) {
    QByteArray bytes(kLockFileLimit, Qt::Uninitialized);
    const ssize_t read = ::pread(fd, bytes.data(), static_cast<std::size_t>(bytes.size()), 0);
    bytes.resize(read > 0 ? read : 0);
    return bytes;
}

// The lines a holder writes: its process id, its program's name and its host's name.
QByteArray identity() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

// Whether the bytes are a holder's lines, or their beginning as a holder that was killed while
// it wrote them leaves it: nothing at all, or a process id on the first line and lines of text
// after it.
bool inLockForm(const QByteArray& bytes) {
    static const QRegularExpression form(
        QStringLiteral("\\A(?:[0-9]{1,10}(?:\\n[^\\x00-\\x1f\\x7f]*)*)?\\z"));
    return bytes.size() <= kLockFileLimit && form.match(QString::fromLatin1(bytes)).hasMatch();
}

// The host a lock file names when it is another computer; empty for this computer and for a
// file that holds no lock lines at all (cut short, or anything else).
QString otherHost(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,10}$"));
    static const QRegularExpression hostName(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,252}$"));
    if (lines.size() < 4 || !number.match(QString::fromLatin1(lines[0])).hasMatch())
        return {};
    const QString host = QString::fromLatin1(lines[2]);
    if (!hostName.match(host).hasMatch() || host == QSysInfo::machineHostName())
        return {};
    return host;
}

// Whether the open file is still the one at the path: a holder that ends removes its file, so a
// file opened just before that is no longer the lock.
bool stillAtPath(int fd, const QByteArray& path) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Why the holder's lines could not be written; empty when they were.
QString writeFault(int fd) {
    const QByteArray lines = identity();
    if (::ftruncate(fd, 0) != 0)
        return systemReason(errno);
    const ssize_t written = ::pwrite(fd, lines.constData(), static_cast<std::size_t>(lines.size()), 0);
    if (written < 0)
        return systemReason(errno);
    return written == lines.size() ? QString() : QStringLiteral("it could not be written");
}

// What the system's table of file locks shows of a file that this run cannot open, and so
// cannot try to lock itself. Only the inode number is compared: the device that a file system
// reports for a file may differ from the one the table names, and a lock on another device's file
// of the same number errs towards refusing.
enum class LockTable { Free, Held, Unknown };

LockTable lockTableShows(ino_t inode) {
    Descriptor table(::open("/proc/locks", O_RDONLY | O_CLOEXEC));
    if (!table.valid())
        return LockTable::Unknown;
    QByteArray text;
    char buffer[8192];
    for (;;) {
        const ssize_t read = ::read(table.get(), buffer, sizeof buffer);
        if (read < 0)
            return LockTable::Unknown;
        if (read == 0)
            break;
        text.append(buffer, read);
    }
    // Each line names its file as major:minor:inode, as in "1: FLOCK ADVISORY WRITE 4242 fe:00:1234 0 EOF".
    const QByteArray ending = ':' + QByteArray::number(static_cast<quint64>(inode));
    for (const QByteArray& line : text.split('\n'))
        for (const QByteArray& field : line.simplified().split(' '))
            if (field.count(':') == 2 && field.endsWith(ending))
                return LockTable::Held;
    return LockTable::Free;
}

// The names under which a taker builds the file that replaces a lock: the lock's name, this mark
// and six characters of mkstemp.
const QByteArray kTakeOverMark = ".new-";

// Removes what a taker that was killed before its file took the lock's name left. Only the
// holder of the folder's lock builds such files, so while this run holds it none is in use.
void removeLeftoverTakeOvers(const QString& path) {
    const QFileInfo lock(path);
    const QString prefix = lock.fileName() + QString::fromLatin1(kTakeOverMark);
    const QRegularExpression takeOverName(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(prefix) + QStringLiteral("[A-Za-z0-9]{6}")));
    const QDir folder = lock.dir();
    for (const QString& name :
         folder.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (takeOverName.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
}

} // namespace

DataFolderLock::DataFolderLock(const QString& path) : path_(path) {}

DataFolderLock::~DataFolderLock() {
    if (fd_ < 0)
        return;
    const QByteArray name = QFile::encodeName(path_);
    if (stillAtPath(fd_, name))
        ::unlink(name.constData());
    ::close(fd_); // releases the lock
}

DataFolderLock::Outcome DataFolderLock::Take(AnotherHost anotherHost) {
    const QByteArray name = QFile::encodeName(path_);
    // A holder may end and remove its file between this run's open and its lock: then once more.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Not through a link, and without waiting: a FIFO would otherwise block the open.
        Descriptor file(
            ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
        const bool writable = file.valid();
        const int openError = writable ? 0 : errno;
        // A lock that this user may not write, left by a run of another user, may still be read
        // and locked.
        if (openError == EACCES)
            file = Descriptor(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        if (!file.valid()) {
            const int readError = errno;
            const bool present = ::lstat(name.constData(), &status) == 0;
            if (openError == ELOOP && present && S_ISLNK(status.st_mode))
                return {State::Unusable, QStringLiteral("it is a link, not a file")};
            if (openError == EACCES && readError == EACCES && present) {
                const Step step = takeOverUnreadable(status, systemReason(openError));
                if (step.retry)
                    continue;
                return step.outcome;
            }
            return {State::Unusable, systemReason(openError)};
        }
        if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
            return {State::Unusable, QStringLiteral("it is not a regular file")};
        if (status.st_nlink == 0)
            continue; // removed by its holder as it ended
        // Nothing that another name shares, and nothing but a lock's lines, is read further,
        // locked or written.
        if (status.st_nlink > 1)
            return {State::Unusable, QStringLiteral("it is a hard link to another file")};
        const QByteArray bytes = contents(file.get());
        if (status.st_size > kLockFileLimit || !inLockForm(bytes))
            return {State::Unusable, kNotALockFile};
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error != EWOULDBLOCK)
                return {State::Unusable, systemReason(writable ? error : openError)};
            const QString host = otherHost(bytes);
            return host.isEmpty() ? Outcome{State::HeldByAnother, {}}
                                  : Outcome{State::HeldOnAnotherHost, host};
        }
        struct stat locked {};
        if (::fstat(file.get(), &locked) != 0 || locked.st_nlink != 1 || !stillAtPath(file.get(), name))
            continue;
        // A folder shared with another computer may not share its locks: a file that another
        // computer wrote is left to it.
        if (const QString host = otherHost(contents(file.get()));
            !host.isEmpty() && anotherHost == AnotherHost::Respect)
            return {State::LeftOnAnotherHost, host};
        if (writable && status.st_uid == ::geteuid()) {
            if (const QString fault = writeFault(file.get()); !fault.isEmpty())
                return {State::Unusable, fault};
            fd_ = file.release();
            return {State::Held, {}};
        }
        // Another user's file is not written: a file of this run's takes its place, while this
        // run holds the old one's lock.
        const Step step = replace(status, Old::Locked, writable ? QString() : systemReason(openError));
        if (step.retry)
            continue;
        return step.outcome;
    }
    return {State::Unusable, QStringLiteral("it is removed and made again all the time")};
}

// A lock file that this user cannot open at all (another user's, or one set to no access) is
// taken over only when it looks like a lock and no process holds it.
DataFolderLock::Step DataFolderLock::takeOverUnreadable(const struct stat& status, const QString& reason) {
    if (!S_ISREG(status.st_mode))
        return {{State::Unusable, QStringLiteral("it is not a regular file")}};
    if (status.st_nlink > 1)
        return {{State::Unusable, QStringLiteral("it is a hard link to another file")}};
    if (status.st_size > kLockFileLimit)
        return {{State::Unusable, kNotALockFile}};
    return replace(status, Old::Unlocked, reason);
}

// Puts a new lock file of this run's, locked and written, in the place of the old file at the
// lock's name. Takers go one at a time, under a lock on the folder. Where this run could not lock
// the old file, the system's lock table must show no lock on it, and the two files swap places
// in one step, so that a copy that locked the old file just before the swap is seen after it and
// the swap undone; a file system that cannot swap (a network one, whose other computers' locks
// the table does not show) leaves the old file as it is. `reason` says why this run could not
// open the old file for writing, if it could not.
DataFolderLock::Step DataFolderLock::replace(const struct stat& old, Old oldLock, const QString& reason) {
    const QByteArray name = QFile::encodeName(path_);
    const Descriptor folder(::open(QFile::encodeName(QFileInfo(path_).absolutePath()).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return {{State::Unusable, systemReason(errno)}};
    if (::flock(folder.get(), LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        return {error == EWOULDBLOCK
                    ? Outcome{State::HeldByAnother, {}}
                    : Outcome{State::Unusable, reason.isEmpty() ? systemReason(error) : reason}};
    }
    removeLeftoverTakeOvers(path_);
    struct stat now {};
    if (::lstat(name.constData(), &now) != 0 || !sameFile(now, old))
        return {{}, true}; // another start took it over first
    if (oldLock == Old::Unlocked) {
        if (const LockTable table = lockTableShows(old.st_ino); table != LockTable::Free)
            return {table == LockTable::Held ? Outcome{State::HeldByAnother, {}}
                                             : Outcome{State::Unusable, reason}};
    }
    QByteArray temporary = name + kTakeOverMark + "XXXXXX";
    Descriptor fresh(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fresh.valid())
        return {{State::Unusable, systemReason(errno)}};
    const auto giveUp = [&](const Outcome& outcome) {
        ::unlink(temporary.constData());
        return Step{outcome};
    };
    if (::flock(fresh.get(), LOCK_EX | LOCK_NB) != 0)
        return giveUp({State::Unusable, systemReason(errno)});
    if (const QString fault = writeFault(fresh.get()); !fault.isEmpty())
        return giveUp({State::Unusable, fault});
    if (oldLock == Old::Locked) {
        if (::rename(temporary.constData(), name.constData()) != 0)
            return giveUp({State::Unusable, systemReason(errno)});
    } else {
        const auto swap = [&] {
            return ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, name.constData(),
                               RENAME_EXCHANGE) == 0;
        };
        if (!swap())
            return giveUp({State::Unusable, errno == EINVAL ? reason : systemReason(errno)});
        if (lockTableShows(old.st_ino) != LockTable::Free) {
            if (!swap()) // the old file back at its name, over this run's
                ::rename(temporary.constData(), name.constData());
            return giveUp({State::HeldByAnother, {}});
        }
        ::unlink(temporary.constData()); // the old file, now under the temporary name
    }
    fd_ = fresh.release();
    return {{State::Held, {}}};
}
