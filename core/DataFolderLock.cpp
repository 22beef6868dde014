#include "core/DataFolderLock.h"

#include <cerrno>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

QString systemReason(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

// A lock file is a few short lines; more is not read.
constexpr qint64 lockFileLimit = 4096;

QByteArray contents(int fd) {
    QByteArray bytes(lockFileLimit, Qt::Uninitialized);
    const ssize_t read = ::pread(fd, bytes.data(), static_cast<std::size_t>(bytes.size()), 0);
    bytes.resize(read > 0 ? read : 0);
    return bytes;
}

// The lines a holder writes: its process id, its program's name and its host's name.
QByteArray identity() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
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
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int error = errno;
            struct stat status {};
            if (error == ELOOP && ::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode))
                return {State::Unusable, QStringLiteral("it is a link, not a file")};
            return {State::Unusable, systemReason(error)};
        }
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(fd);
            return {State::Unusable, QStringLiteral("it is not a regular file")};
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            const QString host = otherHost(contents(fd));
            ::close(fd);
            if (error != EWOULDBLOCK)
                return {State::Unusable, systemReason(error)};
            return host.isEmpty() ? Outcome{State::HeldByAnother, {}}
                                  : Outcome{State::HeldOnAnotherHost, host};
        }
        if (!stillAtPath(fd, name)) {
            ::close(fd);
            continue;
        }
        // A folder shared with another computer may not share its locks: a file that another
        // computer wrote is left to it.
        if (const QString host = otherHost(contents(fd));
            !host.isEmpty() && anotherHost == AnotherHost::Respect) {
            ::close(fd);
            return {State::LeftOnAnotherHost, host};
        }
        if (const QString fault = writeFault(fd); !fault.isEmpty()) {
            ::close(fd);
            return {State::Unusable, fault};
        }
        fd_ = fd;
        return {State::Held, {}};
    }
    return {State::Unusable, QStringLiteral("it is removed and made again all the time")};
}
