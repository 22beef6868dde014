#pragma once

#include "core/RecordSet.h"
#include "core/SqlStatus.h"

#include <memory>
#include <optional>
#include <QString>
#include <QVariantList>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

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

    // An explicit transaction around several Execute calls, each of which then becomes a
    // savepoint inside it.
    SqlStatus BeginTransaction();
    SqlStatus Commit();
    void Rollback();
    bool InTransaction() const;

    // The columns of a table, in declared order; empty when the table does not exist.
    QStringList TableColumns(const QString& table);

private:
    SqlStatus open(int flags, int timeoutSeconds);
    SqlStatus configure(int timeoutSeconds);
    SqlStatus lastError() const;
    SqlStatus raw(const char* sql);
    SqlStatus prepare(const QString& sql, sqlite3_stmt** statement, bool& cached);
    SqlStatus step(sqlite3_stmt* statement, const QVariantList& values, int& nextValue);
    SqlStatus runBatch(const QString& sql, const QVariantList& values);

    QString path_;
    sqlite3* db_ = nullptr;
    std::unordered_map<QString, sqlite3_stmt*> statementCache_;
};
