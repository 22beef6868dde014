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

// Notes, while a statement is prepared, whether it is one that must run by itself rather than
// inside a write slice: it controls transactions or the connection, or it reads the
// connection's state, which a slice written again would find changed.
int noteStandAlone(void* seen, int action, const char*, const char* second, const char*, const char*) {
    switch (action) {
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_PRAGMA:
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        *static_cast<bool*>(seen) = true;
        break;
    case SQLITE_FUNCTION:
        for (const char* name : {"last_insert_rowid", "changes", "total_changes"})
            if (second && sqlite3_stricmp(second, name) == 0)
                *static_cast<bool*>(seen) = true;
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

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
    sqlite3_set_authorizer(db_, noteStandAlone, &standAloneSeen_);
    sqlite3_rollback_hook(
        db_, [](void* count) { ++*static_cast<std::uint64_t*>(count); }, &rollbacks_);
    // Reading the schema is what tells a database from any other file.
    SqlStatus status = raw("SELECT count(*) FROM sqlite_master;");
    if (status.ok())
        status = raw(connectionPragmas);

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

SqlStatus Database::prepare(const QString& sql, sqlite3_stmt** statement, bool& cached, bool& standsAlone) {
    cached = false;
    // A caller that runs one statement text over and over passes the same string data each time;
    // the same data is the same text, and needs no hashing.
    if (lastPrepared_.cached.statement && sql.constData() == lastPrepared_.text.constData() &&
        sql.size() == lastPrepared_.text.size()) {
        *statement = lastPrepared_.cached.statement;
        standsAlone = lastPrepared_.cached.standsAlone;
        cached = true;
        return {};
    }
    if (auto found = statementCache_.find(sql); found != statementCache_.end()) {
        *statement = found->second.statement;
        standsAlone = found->second.standsAlone;
        lastPrepared_ = {found->first, found->second};
        cached = true;
        return {};
    }
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    if (SqlStatus status =
            prepareOne(text.constData(), static_cast<int>(text.size()), statement, &tail, standsAlone);
        !status.ok())
        return status;
    if (*statement && tail && onlyWhiteSpace(tail)) {
        statementCache_.emplace(sql, Cached{*statement, standsAlone});
        cached = true;
    }
    return {};
}

SqlStatus Database::prepareOne(const char* text, int size, sqlite3_stmt** statement, const char** tail,
                               bool& standsAlone) {
    standAloneSeen_ = false;
    const int code = sqlite3_prepare_v2(db_, text, size, statement, tail);
    standsAlone = standAloneSeen_;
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

SqlStatus Database::step(sqlite3_stmt* statement, const QVariantList& values, int& nextValue) {
    bind(statement, values, nextValue);
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    SqlStatus status;
    if (code != SQLITE_DONE)
        status = lastError();
    release(statement);
    return status;
}

SqlStatus Database::runBatch(const QString& sql, const QVariantList& values, Place place) {
    int nextValue = 0;
    const QByteArray text = sql.toUtf8();
    const char* next = text.constData();
    while (next && *next) {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        bool standsAlone = false;
        if (SqlStatus status = prepareOne(next, -1, &statement, &tail, standsAlone); !status.ok())
            return status;
        next = tail;
        if (!statement)
            continue; // white space or a lone ";"
        if (place == Place::InSlice && standsAlone) {
            sqlite3_finalize(statement);
            return {mustStandAlone, {}};
        }
        SqlStatus status = step(statement, values, nextValue);
        sqlite3_finalize(statement);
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
    if (written.code != mustStandAlone)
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
    sqlite3_stmt* single = nullptr;
    bool cached = false;
    bool standsAlone = false;
    if (SqlStatus status = prepare(sql, &single, cached, standsAlone); !status.ok())
        return status;
    if (cached) {
        if (place == Place::InSlice && standsAlone)
            return {mustStandAlone, {}};
        // One statement is atomic by itself.
        int nextValue = 0;
        return step(single, values, nextValue);
    }
    if (single)
        sqlite3_finalize(single);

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
        sqlite3_stmt* statement = nullptr;
        bool cached = false;
        bool standsAlone = false;
        if (SqlStatus status = prepare(sql, &statement, cached, standsAlone); !status.ok())
            result = {status, std::nullopt};
        else if (!statement)
            result = {{SQLITE_MISUSE, QStringLiteral("Not a query.")}, std::nullopt};
        else if (place == Place::InSlice && standsAlone && !sqlite3_stmt_readonly(statement))
            result = {{mustStandAlone, {}}, std::nullopt};
        else
            result = selectRows(statement, values);
        if (statement && !cached)
            sqlite3_finalize(statement);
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
    sqlite3_stmt* statement = nullptr;
    bool cached = false;
    bool standsAlone = false;
    if (!prepare(sql, &statement, cached, standsAlone).ok() || !statement)
        return false;
    const bool readOnly = sqlite3_stmt_readonly(statement);
    if (!cached)
        sqlite3_finalize(statement);
    return !readOnly;
}

// Reads the rows of a prepared statement; the statement is left reset, and finalised by its
// caller when it is not cached.
Database::QueryResult Database::selectRows(sqlite3_stmt* statement, const QVariantList& values) {
    int nextValue = 0;
    bind(statement, values, nextValue);

    QStringList columns;
    const int columnCount = sqlite3_column_count(statement);
    for (int c = 0; c < columnCount; ++c)
        columns.append(QString::fromUtf8(sqlite3_column_name(statement, c)));

    RecordSet records(std::move(columns));
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int c = 0; c < columnCount; ++c)
            addColumn(records, statement, c);
        records.EndRow();
    }
    SqlStatus status;
    if (code != SQLITE_DONE)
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
    sqlite3_stmt* statement = nullptr;
    bool cached = false;
    bool standsAlone = false;
    SqlStatus status = prepare(sql, &statement, cached, standsAlone);
    if (status.ok() && (!statement || !sqlite3_stmt_readonly(statement)))
        status = {SQLITE_MISUSE, QStringLiteral("Not a query.")};
    if (status.ok()) {
        int nextValue = 0;
        bind(statement, values, nextValue);
        constexpr std::int64_t empty = std::numeric_limits<std::int64_t>::min();
        const int columnCount = sqlite3_column_count(statement);
        int code;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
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
    if (statement && !cached)
        sqlite3_finalize(statement);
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
