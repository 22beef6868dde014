// The lock on the data folder that a running copy of the program holds for its whole run, so
// that no second copy opens the same database file.
#pragma once

#include <QString>

struct stat;

// The lock is the system's advisory lock (flock) on the open lock file, which the system releases
// when its holder ends however it ends: a held lock is a running copy, a free one is a leftover.
// The file itself names its holder's process, program and host; only the host is read, to tell a
// copy on another computer sharing the folder, whose lock this computer may not see. A file that
// this user cannot open is judged by the system's table of locks.
class DataFolderLock {
public:
    enum class State {
        Held,              // this run holds the lock
        HeldByAnother,     // another copy on this computer holds it
        HeldOnAnotherHost, // a copy on the computer named in `detail` holds it
        LeftOnAnotherHost, // the file names another computer (`detail`), whose lock cannot be seen
        Unusable,          // no lock could be made at the path; `detail` says why
    };
    struct Outcome {
        State state;
        QString detail;
    };

    explicit DataFolderLock(const QString& path);
    // Releases the lock and removes its file.
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock unless a running copy holds it. A leftover lock file is taken over, except
    // one that names another computer unless asked to: written again when it is this user's, and
    // replaced by a new file when it is another user's or cannot be opened. Nothing at the path is
    // read unless it is a regular file with no other name, nor written or replaced unless it
    // holds a lock's lines (or cannot be read, and is no larger than they are); and nothing waits.
    enum class AnotherHost { Respect, TakeOver };
    Outcome Take(AnotherHost anotherHost = AnotherHost::Respect);
    QString Path() const { return path_; }

private:
    struct Step {
        Outcome outcome;
        bool retry = false; // the file at the path changed: look again
    };
    enum class Old { Locked, Unlocked };
    Step takeOverUnreadable(const struct stat& status, const QString& reason);
    Step replace(const struct stat& old, Old oldLock, const QString& reason);

    QString path_;
    int fd_ = -1;
};
