#include "core/DataFolderLock.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <QFile>
#include <QSysInfo>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

QString systemReason(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

// QLockFile tells only that it could not make its file. Making the file once more, the same
// way, gives the system's reason; a file made here is removed again at once.
QString creationFault(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return systemReason(errno);
    const bool written = ::write(fd, "0", 1) == 1;
    const int writeError = errno;
    ::close(fd);
    ::unlink(path.constData());
    return written ? QStringLiteral("it could not be written") : systemReason(writeError);
}

// Something stands at the path but is no lock of a running copy: opening it for writing tells
// why it cannot serve (a folder, a link to nowhere), or it holds no lock that can be read.
QString existingFault(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    ::close(fd);
    return QStringLiteral("it holds no lock of a running copy of the program and cannot be replaced");
}

} // namespace

DataFolderLock::DataFolderLock(const QString& path) : path_(path), lock_(path) {
    lock_.setStaleLockTime(0); // held for the whole run, however long
}

DataFolderLock::Outcome DataFolderLock::Take() {
    if (lock_.tryLock(0))
        return {State::Held, {}};
    if (lock_.error() == QLockFile::LockFailedError && heldByALiveProcess())
        return {State::HeldByAnother, {}};
    const QByteArray name = QFile::encodeName(path_);
    struct stat status {};
    return {State::Unusable,
            ::lstat(name.constData(), &status) == 0 ? existingFault(name) : creationFault(name)};
}

// The lock names its holder; a holder on another machine cannot be asked and counts as running.
bool DataFolderLock::heldByALiveProcess() const {
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock_.getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}
