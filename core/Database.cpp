#include "core/Database.h"

#include <algorithm>
#include <limits>
#include <QFile>
#include <QStringEncoder>
#include <sqlite3.h>
#include <string_view>

namespace {

// UTF-8 of a text, written into a buffer that keeps its capacity from call to call.
std::string_view encodeInto(QByteArray& buffer, QStringView text) {
    // Most texts are ASCII alone, whose UTF-8 is the same characters.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        buffer.resize(text.size());
        std::transform(text.begin(), text.end(), buffer.data(),
                       [](QChar c) { return static_cast<char>(c.unicode()); });
        return {buffer.constData(), static_cast<std::size_t>(text.size())};
    }
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    buffer.resize(encoder.requiredSpace(text.size()));
    const char* end = encoder.appendToBuffer(buffer.data(), text);
    return {buffer.constData(), static_cast<std::size_t>(end - buffer.constData())};
}

// The connection belongs to one thread, so a column's value is read straight, without the
// locking each sqlite3_column_* call does.
void addColumn(RecordSet& records, sqlite3_stmt* statement, int column) {
    sqlite3_value* value = sqlite3_column_value(statement, column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        records.AddInteger(sqlite3_value_int64(value));
        break;
    case SQLITE_FLOAT:
        records.AddDouble(sqlite3_value_double(value));
        break;
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        records.AddText({text, static_cast<std::size_t>(sqlite3_value_bytes(value))});
        break;
    }
    case SQLITE_BLOB: {
        const auto* blob = static_cast<const char*>(sqlite3_value_blob(value));
        records.AddBlob({blob, static_cast<std::size_t>(sqlite3_value_bytes(value))});
        break;
    }
    default:
        records.AddNull();
    }
}

// The functions whose value depends on when or how often they run: the connection's state,
// chance and the clock.
constexpr const char* kUnrepeatable[] = {"last_insert_rowid",
                                         "changes",
                                         "total_changes",
                                         "random",
                                         "randomblob",
                                         "date",
                                         "time",
                                         "datetime",
                                         "julianday",
                                         "unixepoch",
                                         "strftime",
                                         "timediff",
                                         "current_date",
                                         "current_time",
                                         "current_timestamp"};

bool standsAlone(int action, const char* function) {
    switch (action) {
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_PRAGMA:
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        return true;
    case SQLITE_FUNCTION:
        return function &&
               std::any_of(std::begin(kUnrepeatable), std::end(kUnrepeatable),
                           [function](const char* name) { return sqlite3_stricmp(function, name) == 0; });
    default:
        return false;
    }
}

} // namespace

// Notes, while SQLite prepares a statement (at first, or again by itself after the schema has
// changed), whether it is one that must run by itself rather than inside a write slice: it
// controls transactions or the connection, or it calls a function that a slice written again
// would find giving another value. Inside a slice, such a statement prepared again is refused,
// so that it does not run there.
int Database::authorize(void* database, int action, const char*, const char* second, const char*,
                        const char*) {
    Authorizing& authorizing = static_cast<Database*>(database)->authorizing_;
    authorizing.consulted = true;
    if (!standsAlone(action, second))
        return SQLITE_OK;
    authorizing.standAlone = true;
    return authorizing.refuseStandAlone ? SQLITE_DENY : SQLITE_OK;
}

namespace {

bool onlyWhiteSpace(const char* text) {
    for (; *text; ++text)
        if (!isspace(static_cast<unsigned char>(*text)) && *text != ';')
            return false;
    return true;
}

} // namespace

Database::Database() = default;

Database::~Database() {
    Close();
}

SqlStatus Database::lastError() const {
    if (!db_)
        return {SQLITE_MISUSE, QStringLiteral("The database is not connected.")};
    const int code = sqlite3_errcode(db_);
    return {code == SQLITE_OK ? SQLITE_ERROR : code, QString::fromUtf8(sqlite3_errmsg(db_))};
}

SqlStatus Database::raw(const char* sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    SqlStatus status;
    if (code != SQLITE_OK) {
        status = {code, QString::fromUtf8(message ? message : sqlite3_errstr(code))};
    }
    sqlite3_free(message);
    return status;
}

SqlStatus Database::open(int flags, int timeoutSeconds) {
    Close();
    const QByteArray path = path_.toUtf8();
    // The connection is used by the one GUI thread only, so it needs no mutex of its own.
    if (sqlite3_open_v2(path.constData(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        SqlStatus status = lastError();
        Close();
        return status;
    }
    SqlStatus status = configure(timeoutSeconds);
    if (!status.ok())
        Close();
    return status;
}

SqlStatus Database::configure(int timeoutSeconds) {
    sqlite3_extended_result_codes(db_, 0);
    sqlite3_busy_timeout(db_, timeoutSeconds * 1000);
    sqlite3_set_authorizer(db_, authorize, this);
    sqlite3_rollback_hook(
        db_, [](void* count) { ++*static_cast<std::uint64_t*>(count); }, &rollbacks_);
    // Reading the schema is what tells a database from any other file.
    SqlStatus status = raw("SELECT count(*) FROM sqlite_master;");
    if (status.ok())
        status = raw(kConnectionPragmas);

    return status;
}

SqlStatus Database::CreateFile() {
    if (QFile::exists(path_))
        return {SQLITE_CANTOPEN, QStringLiteral("The file exists already.")};
    return open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, 10);
}

SqlStatus Database::Connect(int timeoutSeconds) {
    return open(SQLITE_OPEN_READWRITE, timeoutSeconds);
}

// The open slice's writes go into this file, or are counted as lost, before it is closed.
void Database::Close() {
    if (db_)
        CommitSlice();
    for (auto& [text, cachedStatement] : statementCache_)
        sqlite3_finalize(cachedStatement.statement);
    statementCache_.clear();
    lastPrepared_ = {};
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqlStatus Database::prepare(const QString& sql, Cached& fresh, Cached*& prepared) {
    fresh = {};
    prepared = &fresh;
    // A caller that runs one statement text over and over passes the same string data each time;
    // the same data is the same text, and needs no hashing.
    if (lastPrepared_.cached && sql.constData() == lastPrepared_.text.constData() &&
        sql.size() == lastPrepared_.text.size()) {
        prepared = lastPrepared_.cached;
        return {};
    }
    if (auto found = statementCache_.find(sql); found != statementCache_.end()) {
        lastPrepared_ = {found->first, &found->second};
        prepared = &found->second;
        return {};
    }
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    if (SqlStatus status = prepareOne(text.constData(), static_cast<int>(text.size()), fresh, &tail);
        !status.ok())
        return status;
    if (fresh.statement && tail && onlyWhiteSpace(tail)) {
        // The entries of an unordered map stay where they are while it grows.
        prepared = &statementCache_.emplace(sql, fresh).first->second;
        fresh = {};
    }
    return {};
}

SqlStatus Database::prepareOne(const char* text, int size, Cached& prepared, const char** tail) {
    authorizing_ = {};
    const int code = sqlite3_prepare_v2(db_, text, size, &prepared.statement, tail);
    prepared.standsAlone = authorizing_.standAlone;
    return code == SQLITE_OK ? SqlStatus{} : lastError();
}

void Database::bind(sqlite3_stmt* statement, const QVariantList& values, int& nextValue) {
    sqlite3_reset(statement);
    const int count = sqlite3_bind_parameter_count(statement);
    for (int i = 1; i <= count && nextValue < values.size(); ++i)
        bindValue(statement, i, values[nextValue++]);
}

// Texts are bound in place, without a copy by SQLite: their UTF-8 form stays in one of the
// connection's text buffers until the statement's bindings are cleared at the end of the call.
void Database::bindValue(sqlite3_stmt* statement, int index, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        sqlite3_bind_null(statement, index);
        break;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(statement, index, value.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(statement, index, value.toDouble());
        break;
    default: {
        if (textsBound_ == textBuffers_.size())
            textBuffers_.emplace_back();
        const std::string_view text =
            value.typeId() == QMetaType::QString
                ? encodeInto(textBuffers_[textsBound_++], *static_cast<const QString*>(value.constData()))
                : encodeInto(textBuffers_[textsBound_++], value.toString());
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        break;
    }
    }
}

// A statement leaves each call reset and without bindings, so that it holds no pointer to the
// call's texts.
void Database::release(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    textsBound_ = 0;
}

// The first step of a bound statement. When the schema has changed since the statement was
// prepared, SQLite prepares it again here, before it runs, and asks the authorizer again: the
// statement's mark follows what the authorizer notes. Inside a slice, a statement that must now
// stand alone is refused before it runs; the call then gives kMustStandAlone.
int Database::firstStep(Cached& prepared, Place place) {
    authorizing_ = {false, false, place == Place::InSlice};
    int code = sqlite3_step(prepared.statement);
    authorizing_.refuseStandAlone = false;
    if (authorizing_.consulted)
        prepared.standsAlone = authorizing_.standAlone;
    if (place == Place::InSlice && prepared.standsAlone)
        code = kMustStandAlone;
    return code;
}

SqlStatus Database::step(Cached& prepared, const QVariantList& values, int& nextValue, Place place) {
    sqlite3_stmt* const statement = prepared.statement;
    bind(statement, values, nextValue);
    int code = firstStep(prepared, place);
    while (code == SQLITE_ROW)
        code = sqlite3_step(statement);
    SqlStatus status;
    if (code == kMustStandAlone)
        status = {kMustStandAlone, {}};
    else if (code != SQLITE_DONE)
        status = lastError();
    release(statement);
    return status;
}

SqlStatus Database::runBatch(const QString& sql, const QVariantList& values, Place place) {
    int nextValue = 0;
    const QByteArray text = sql.toUtf8();
    const char* next = text.constData();
    while (next && *next) {
        Cached prepared;
        const char* tail = nullptr;
        if (SqlStatus status = prepareOne(next, -1, prepared, &tail); !status.ok())
            return status;
        next = tail;
        if (!prepared.statement)
            continue; // white space or a lone ";"
        if (place == Place::InSlice && prepared.standsAlone) {
            sqlite3_finalize(prepared.statement);
            return {kMustStandAlone, {}};
        }
        SqlStatus status = step(prepared, values, nextValue, place);
        sqlite3_finalize(prepared.statement);
        if (!status.ok())
            return status;
    }
    return {};
}

// Runs a call that writes. While slices are on it joins the open slice or begins one; a call
// whose statement must stand alone runs by itself, once the open slice is committed.
template <class Run> SqlStatus Database::write(const QString& sql, const QVariantList& values, Run run) {
    if (SqlStatus begun = beginSliceIfDue(); !begun.ok())
        return begun;
    const SqlStatus written = run(sliceOpen_ ? Place::InSlice : Place::Alone);
    if (written.code != kMustStandAlone)
        return endSliceIfDue(sql, values, written);
    CommitSlice(); // writes it loses are counted
    return run(Place::Alone);
}

SqlStatus Database::Execute(const QString& sql, const QVariantList& values) {
    if (!db_)
        return lastError();
    return write(sql, values, [&](Place place) { return executeAtomically(sql, values, place); });
}

SqlStatus Database::executeAtomically(const QString& sql, const QVariantList& values, Place place) {
    Cached fresh;
    Cached* single = nullptr;
    if (SqlStatus status = prepare(sql, fresh, single); !status.ok())
        return status;
    if (single != &fresh) {
        if (place == Place::InSlice && single->standsAlone)
            return {kMustStandAlone, {}};
        // One statement is atomic by itself.
        int nextValue = 0;
        return step(*single, values, nextValue, place);
    }
    if (fresh.statement)
        sqlite3_finalize(fresh.statement);

    // Several statements become atomic together inside one savepoint.
    if (SqlStatus status = raw("SAVEPOINT execute;"); !status.ok())
        return status;
    SqlStatus status = runBatch(sql, values, place);
    if (status.ok()) {
        status = raw("RELEASE execute;");
        if (status.ok())
            return status;
    }
    raw("ROLLBACK TO execute;");
    raw("RELEASE execute;");
    return status;
}

// A query that writes (INSERT ... RETURNING) is a write like any other while slices are on.
Database::QueryResult Database::Select(const QString& sql, const QVariantList& values) {
    if (!db_)
        return {lastError(), std::nullopt};
    QueryResult result;
    const auto run = [&](Place place) {
        Cached fresh;
        Cached* prepared = nullptr;
        if (SqlStatus status = prepare(sql, fresh, prepared); !status.ok())
            result = {status, std::nullopt};
        else if (!prepared->statement)
            result = {{SQLITE_MISUSE, QStringLiteral("Not a query.")}, std::nullopt};
        else if (place == Place::InSlice && prepared->standsAlone)
            result = {{kMustStandAlone, {}}, std::nullopt};
        else
            result = selectRows(*prepared, values, place);
        if (fresh.statement)
            sqlite3_finalize(fresh.statement);
        return result.status;
    };
    if (sliceDepth_ > 0 && writes(sql)) {
        const SqlStatus written = write(sql, values, run);
        if (!written.ok())
            result = {written, std::nullopt};
        return result;
    }
    // The query's failure is what the caller reports; writes the commit loses are counted.
    if (!run(Place::Alone).ok())
        CommitSlice();
    return result;
}

bool Database::writes(const QString& sql) {
    Cached fresh;
    Cached* prepared = nullptr;
    if (!prepare(sql, fresh, prepared).ok() || !prepared->statement)
        return false;
    const bool readOnly = sqlite3_stmt_readonly(prepared->statement);
    if (fresh.statement)
        sqlite3_finalize(fresh.statement);
    return !readOnly;
}

// Reads the rows of a prepared statement; the statement is left reset, and finalised by its
// caller when it is not cached.
Database::QueryResult Database::selectRows(Cached& prepared, const QVariantList& values, Place place) {
    sqlite3_stmt* const statement = prepared.statement;
    int nextValue = 0;
    bind(statement, values, nextValue);

    QStringList columns;
    const int columnCount = sqlite3_column_count(statement);
    for (int c = 0; c < columnCount; ++c)
        columns.append(QString::fromUtf8(sqlite3_column_name(statement, c)));

    RecordSet records(std::move(columns));
    int code = firstStep(prepared, place);
    for (; code == SQLITE_ROW; code = sqlite3_step(statement)) {
        for (int c = 0; c < columnCount; ++c)
            addColumn(records, statement, c);
        records.EndRow();
    }
    SqlStatus status;
    if (code == kMustStandAlone)
        status = {kMustStandAlone, {}};
    else if (code != SQLITE_DONE)
        status = lastError();
    querySteps_ += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 1);
    release(statement);
    if (!status.ok())
        return {status, std::nullopt};
    return {status, std::move(records)};
}

SqlStatus Database::SelectIntegers(const QString& sql, const QVariantList& values,
                                   std::vector<std::int64_t>& fields, bool& exact) {
    fields.clear();
    exact = true;
    if (!db_)
        return lastError();
    Cached fresh;
    Cached* prepared = nullptr;
    SqlStatus status = prepare(sql, fresh, prepared);
    if (status.ok() && (!prepared->statement || !sqlite3_stmt_readonly(prepared->statement)))
        status = {SQLITE_MISUSE, QStringLiteral("Not a query.")};
    if (status.ok()) {
        sqlite3_stmt* const statement = prepared->statement;
        int nextValue = 0;
        bind(statement, values, nextValue);
        constexpr std::int64_t empty = std::numeric_limits<std::int64_t>::min();
        const int columnCount = sqlite3_column_count(statement);
        // A query reads: it runs where it stands, and nothing of it is written again.
        int code = firstStep(*prepared, Place::Alone);
        for (; code == SQLITE_ROW; code = sqlite3_step(statement)) {
            for (int c = 0; c < columnCount; ++c) {
                const int type = sqlite3_column_type(statement, c);
                const std::int64_t value =
                    type == SQLITE_INTEGER ? sqlite3_column_int64(statement, c) : empty;
                exact = exact && (type == SQLITE_NULL || (type == SQLITE_INTEGER && value != empty));
                fields.push_back(value);
            }
        }
        if (code != SQLITE_DONE)
            status = lastError();
        querySteps_ += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 1);
        release(statement);
    }
    if (fresh.statement)
        sqlite3_finalize(fresh.statement);
    // As for any failed query: the open slice is committed before the failure is reported.
    if (!status.ok()) {
        fields.clear();
        CommitSlice();
    }
    return status;
}

Database::FileVersion Database::Version() {
    const QueryResult read =
        Select(QStringLiteral("SELECT * FROM pragma_data_version, pragma_schema_version"));
    if (!read.records || read.records->AtEnd())
        return {};
    return {read.records->Integer(1), TotalChanges(), read.records->Integer(2), rollbacks_};
}

std::int64_t Database::TotalChanges() const {
    return db_ ? sqlite3_total_changes64(db_) : 0;
}

QStringList Database::TableColumns(const QString& table) {
    QStringList columns;
    QueryResult result = Select(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    if (!result.records)
        return columns;
    for (RecordSet& records = *result.records; !records.AtEnd(); records.MoveNext())
        columns.append(records.Text(1));
    return columns;
}
