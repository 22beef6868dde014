#pragma once

#include "core/RecordSet.h"
#include "core/SqlStatus.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <QString>
#include <QVariantList>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// When a write slice (Database::BeginSlices) is committed: after this many writes, or once it has
// been open this long, whichever comes first. A commit costs about as much as a few hundred
// writes, so a slice is bounded by its time first; the count only bounds its size.
struct WriteSliceLimits {
    int writes = 100000;
    std::chrono::milliseconds time{1000};
};

// The one connection to the program's SQLite file. Each Execute is atomic: a single statement by
// itself, several statements inside one savepoint that is kept on success and undone on error.
// Prepared statements are cached by their text. Queries are read whole into a RecordSet. Values
// are always bound, never written into the statement text.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void SetFile(const QString& path) { path_ = path; }
    QString File() const { return path_; }
    bool IsConnected() const { return db_ != nullptr; }

    // Creates the file (it must not exist yet) and connects to it.
    SqlStatus CreateFile();
    // Connects to an existing file; the file must be a database this program can read.
    SqlStatus Connect(int timeoutSeconds);
    void Close();

    // Runs one statement, or several separated by ";". Values bind to the placeholders of the
    // statements in order.
    SqlStatus Execute(const QString& sql, const QVariantList& values = {});

    struct QueryResult {
        SqlStatus status;
        std::optional<RecordSet> records;
    };
    QueryResult Select(const QString& sql, const QVariantList& values = {});

    // An explicit transaction around several Execute calls, each of which stays atomic inside
    // it. An open write slice is committed first.
    SqlStatus BeginTransaction();
    SqlStatus Commit();
    void Rollback();
    bool InTransaction() const;

    // Write slices, for a long run of writes: from BeginSlices to EndSlices the writes of Execute
    // gather in one transaction, begun at the first write, that is committed once it holds
    // `writes` calls or has been open for `time`, and at the end, so that the cost of a commit is
    // paid once per slice. A crash loses at most the open slice. Each Execute stays atomic
    // inside it; one that fails (and any failed query) first commits what the slice holds, so
    // that nothing waits uncommitted while the failure is reported. The slice remembers its
    // writes: when the database undoes the whole slice (a full disk, an I/O error, a statement
    // that rolls back) or its commit fails, they are written again, so that a failure takes only
    // its own call with it. Slices nest; the outermost EndSlices commits.
    void BeginSlices(WriteSliceLimits limits = {});
    SqlStatus EndSlices();
    // Commits the open slice now; the next write begins a new one. A failure means that the
    // slice's writes could not be written again either: they are counted in LostWrites.
    SqlStatus CommitSlice();
    // Writes of a slice that succeeded when they ran, were undone with their slice and could not
    // be written again; counted over the life of the connection.
    std::uint64_t LostWrites() const { return lostWrites_; }

    // How many rows the statements of this connection have inserted, changed or deleted since it
    // opened: the same number means that no row has changed since.
    std::int64_t TotalChanges() const;

    // The columns of a table, in declared order; empty when the table does not exist.
    QStringList TableColumns(const QString& table);

private:
    SqlStatus open(int flags, int timeoutSeconds);
    SqlStatus configure(int timeoutSeconds);
    SqlStatus lastError() const;
    SqlStatus raw(const char* sql);
    SqlStatus prepare(const QString& sql, sqlite3_stmt** statement, bool& cached);
    void bind(sqlite3_stmt* statement, const QVariantList& values, int& nextValue);
    void bindValue(sqlite3_stmt* statement, int index, const QVariant& value);
    void release(sqlite3_stmt* statement);
    SqlStatus step(sqlite3_stmt* statement, const QVariantList& values, int& nextValue);
    SqlStatus runBatch(const QString& sql, const QVariantList& values);
    QueryResult selectRows(const QString& sql, const QVariantList& values);
    SqlStatus executeAtomically(const QString& sql, const QVariantList& values);
    SqlStatus beginSliceIfDue();
    SqlStatus endSliceIfDue(const QString& sql, const QVariantList& values, const SqlStatus& written);
    SqlStatus commitOrWriteAgain();
    SqlStatus writeSliceAgain();

    QString path_;
    sqlite3* db_ = nullptr;
    std::unordered_map<QString, sqlite3_stmt*> statementCache_;
    struct Prepared {
        QString text; // shares the data of the caller's text
        sqlite3_stmt* statement = nullptr;
    };
    Prepared lastPrepared_; // the cached statement found last
    // UTF-8 of the texts bound to the statement of the running call, the first textsBound_ of them.
    std::vector<QByteArray> textBuffers_;
    std::size_t textsBound_ = 0;

    int sliceDepth_ = 0;
    WriteSliceLimits sliceLimits_;
    bool sliceOpen_ = false; // the open transaction is a slice, not an explicit transaction
    struct SliceWrite {
        QString sql;
        QVariantList values;
    };
    std::vector<SliceWrite> sliceWrites_; // the open slice's writes, in order
    std::chrono::steady_clock::time_point sliceBegun_;
    std::uint64_t lostWrites_ = 0;
};
