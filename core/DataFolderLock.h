// The lock on the data folder that a running copy of the program holds for its whole run, so
// that no second copy opens the same database file.
#pragma once

#include <QLockFile>
#include <QString>

class DataFolderLock {
public:
    enum class State { Held, HeldByAnother, Unusable };
    struct Outcome {
        State state;
        QString reason; // for Unusable: why no lock could be made, as the system puts it
    };

    explicit DataFolderLock(const QString& path);

    // Takes the lock, or the lock that a process which has ended left behind. Unusable means
    // that no lock could be made or read at the path.
    Outcome Take();
    QString Path() const { return path_; }

private:
    bool heldByALiveProcess() const;

    QString path_;
    QLockFile lock_;
};
