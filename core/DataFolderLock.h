// The lock on the data folder that a running copy of the program holds for its whole run, so
// that no second copy opens the same database file.
#pragma once

#include <QLockFile>
#include <QString>

class DataFolderLock {
public:
    enum class State { Held, HeldByAnother, Unusable };

    explicit DataFolderLock(const QString& path);

    // Takes the lock, or the lock that a process which has ended left behind. Unusable means
    // that no lock could be made or read at the path; Reason() then says why.
    State Take();
    QString Path() const { return path_; }
    // Why the lock could not be made, as the system puts it.
    QString Reason() const { return reason_; }

private:
    bool heldByALiveProcess() const;

    QString path_;
    QLockFile lock_;
    QString reason_;
};
