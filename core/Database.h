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
    // A query of integer fields read without a record set, for reads of a million rows: the
    // fields of every row, a row after the other, go into `fields`. An empty field reads as the
    // smallest integer, which SQLite's order puts first too; `exact` is false when a field held
    // anything else (a text, a real, or that smallest integer itself).
    SqlStatus SelectIntegers(const QString& sql, const QVariantList& values,
                             std::vector<std::int64_t>& fields, bool& exact);
    // What the file holds, as far as this connection can tell: two equal versions mean that no
    // connection has changed a row or the schema in between and no transaction has been undone.
    struct FileVersion {
        std::int64_t data = -1;    // moves with every commit of another connection
        std::int64_t changes = -1; // the rows this connection has changed
        std::int64_t schema = -1;
        std::uint64_t undone = 0; // the transactions of this connection that were rolled back
        bool operator==(const FileVersion&) const = default;
    };
    FileVersion Version();
    // The steps the queries of this connection have taken since it opened: a measure of the rows
    // they visited, to tell a read that costs what it returns from one that walks past rows.
    std::int64_t QuerySteps() const { return querySteps_; }

    // How every connection to the file is configured: the journal, the syncing of commits, and a
    // page cache large enough that a statement over a list of a million names walking its index
    // finds the table's pages there.
    static constexpr const char* kConnectionPragmas =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA cache_size=-65536;";

    // An explicit transaction around several Execute calls, each of which stays atomic inside
    // it. An open write slice is committed first.
    SqlStatus BeginTransaction();
    // Commit ends an explicit transaction, or commits the open write slice. Rollback undoes an
    // explicit transaction; a write slice's writes were reported as written, as each would be
    // without slices, so Rollback keeps them: it commits the slice.
    SqlStatus Commit();
    void Rollback();
    bool InTransaction() const;

    // Write slices, for a long run of writes: from BeginSlices to EndSlices the writes of Execute
    // and the writes run through Select (INSERT ... RETURNING) gather in one transaction, begun
    // at the first write, that is committed once it holds `writes` calls or has been open for
    // `time`, and at the end, so that the cost of a commit is paid once per slice. A crash loses
    // at most the open slice. Each call stays atomic inside it; one that fails (and any failed
    // query) first commits what the slice holds, so that nothing waits uncommitted while the
    // failure is reported. Commit, Rollback, BeginTransaction and Close commit the open slice.
    //
    // The slice remembers its writes: when the database undoes the whole slice (a full disk, an
    // I/O error, a statement that rolls back) or its commit fails, they are written again, each
    // on the data it first ran on, so that a failure takes only its own call with it. What the
    // database still refuses is written again in smaller pieces, halved each time, so that as
    // much is kept as the disk takes; the writes from the first that cannot be written again on
    // are lost (a write after it would run on other data than it first did) and are counted in
    // LostWrites.
    //
    // A statement that would not do inside a slice what it does by itself, or would not do again
    // what it did the first time, runs by itself: the open slice is committed first, and it is
    // never written again. These are transaction control (BEGIN, COMMIT, SAVEPOINT ...), PRAGMA,
    // ATTACH and DETACH, and statements that call, themselves or through a trigger, a function
    // whose value depends on when or how often it runs: the connection's state
    // (last_insert_rowid(), changes(), total_changes()), chance (random(), randomblob()) and the
    // clock (date(), time(), datetime(), julianday(), unixepoch(), strftime() and the
    // CURRENT_... values, whatever their arguments). A statement is judged each time SQLite
    // prepares it, also when it prepares a cached one again after the schema has changed.
    // Slices nest; the outermost EndSlices commits.
    void BeginSlices(WriteSliceLimits limits = {});
    SqlStatus EndSlices();
    // Commits the open slice now; the next write begins a new one. A failure means that some of
    // the slice's writes could not be written again: they are counted in LostWrites.
    SqlStatus CommitSlice();
    // Writes of a slice that succeeded when they ran, were undone with their slice and could not
    // be written again; counted over the life of the object.
    std::uint64_t LostWrites() const { return lostWrites_; }

    // How many rows the statements of this connection have inserted, changed or deleted since it
    // opened: the same number means that no row has changed since.
    std::int64_t TotalChanges() const;

    // The columns of a table, in declared order; empty when the table does not exist.
    QStringList TableColumns(const QString& table);

private:
    // Where a call runs: inside the open slice, or by itself. A statement that must run by itself
    // is not run inside a slice; the call then gives kMustStandAlone.
    enum class Place { InSlice, Alone };
    static constexpr int kMustStandAlone = -1;

    SqlStatus open(int flags, int timeoutSeconds);
    SqlStatus configure(int timeoutSeconds);
    SqlStatus lastError() const;
    SqlStatus raw(const char* sql);
    // Points `prepared` at the text's entry in the cache, or at `fresh`, which then holds a
    // statement that is not cached, for the caller to finalise.
    struct Cached;
    SqlStatus prepare(const QString& sql, Cached& fresh, Cached*& prepared);
    SqlStatus prepareOne(const char* text, int size, Cached& prepared, const char** tail);
    void bind(sqlite3_stmt* statement, const QVariantList& values, int& nextValue);
    void bindValue(sqlite3_stmt* statement, int index, const QVariant& value);
    void release(sqlite3_stmt* statement);
    int firstStep(Cached& prepared, Place place);
    SqlStatus step(Cached& prepared, const QVariantList& values, int& nextValue, Place place);
    SqlStatus runBatch(const QString& sql, const QVariantList& values, Place place);
    QueryResult selectRows(Cached& prepared, const QVariantList& values, Place place);
    bool writes(const QString& sql);
    SqlStatus executeAtomically(const QString& sql, const QVariantList& values, Place place);
    template <class Run> SqlStatus write(const QString& sql, const QVariantList& values, Run run);
    SqlStatus beginSliceIfDue();
    SqlStatus endSliceIfDue(const QString& sql, const QVariantList& values, const SqlStatus& written);
    SqlStatus commitOrWriteAgain(std::size_t& lost);
    SqlStatus writeSliceAgain(std::size_t& lost);
    SqlStatus writePieceAgain(std::size_t first, std::size_t count);

    QString path_;
    sqlite3* db_ = nullptr;
    struct Cached {
        sqlite3_stmt* statement = nullptr;
        bool standsAlone = false;
    };
    std::unordered_map<QString, Cached> statementCache_;
    struct Prepared {
        QString text;             // shares the data of the caller's text
        Cached* cached = nullptr; // its entry in the cache
    };
    Prepared lastPrepared_; // the cached statement found last
    // What the authorizer notes while SQLite prepares a statement, at first or again.
    struct Authorizing {
        bool consulted = false;        // a statement was prepared
        bool standAlone = false;       // it must stand alone
        bool refuseStandAlone = false; // a statement prepared again inside a slice is refused then
    };
    Authorizing authorizing_;
    static int authorize(void* database, int action, const char*, const char* second, const char*,
                         const char*);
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
    std::int64_t querySteps_ = 0;
    std::uint64_t rollbacks_ = 0;
};
