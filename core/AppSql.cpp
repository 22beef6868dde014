// The SQL operations and the settings store.
#include "core/App.h"

#include "core/TextMatch.h"
#include "platform/Dialogs.h"

#include <sqlite3.h>

namespace {

// The name a setting is stored and looked up under: upper case, without apostrophes.
QString settingsKey(const QString& name) {
    // GetSetting and SaveSetting both build their key here, so "Don't ask" and "DONT ASK" give the
    // same key, DONT ASK; spaces stay as they are.
    return name.toUpper().remove(u'\'');
}

} // namespace

// Passes the work to SPTRun and shows its failure message. The connection is tested here first, so
// a call without one returns false with no alert.
bool App::SPTExecute(const QString& statements, const QVariantList& values) {
    if (!oDB)
        return false;
    const SqlStatus status = SPTRun(statements, values);
    if (!status.ok())
        platform::Alert(status.message);
    return status.ok();
}

SqlStatus App::SPTRun(const QString& statements, const QVariantList& values) {
    if (!oDB)
        return {SQLITE_MISUSE, QStringLiteral("The database is not connected.")};
    // Several statements run inside one savepoint, so a failure rolls back the earlier ones. They
    // share one value list in order: with two placeholders and then one, the second statement gets
    // values[2].
    return oDB->Execute(statements, values);
}

// Null means no connection or a failed query, and only the latter alerts; a query that finds
// nothing gives a record set without rows.
std::shared_ptr<RecordSet> App::SPTSelect(const QString& query, const QVariantList& values) {
    if (!oDB)
        return nullptr;
    Database::QueryResult result = oDB->Select(query, values);
    if (!result.status.ok()) {
        platform::Alert(result.status.message);
        return nullptr;
    }
    return std::make_shared<RecordSet>(std::move(*result.records));
}

QString App::GetSetting(const QString& name, const QString& defaultValue) {
    if (!oDB)
        return defaultValue;
    const QString key = settingsKey(name);
    const QString query = QStringLiteral("SELECT PK, cName, cValue FROM tSettings WHERE %1 ORDER BY PK")
                              .arg(TextMatch::Condition(QStringLiteral("TRIM(cName)")));
    // With several matching rows, the one with the lowest PK supplies the value.
    Database::QueryResult found = oDB->Select(query, {key});
    if (found.records && found.records->RecordCount() > 0)
        return found.records->Text(QStringLiteral("cValue"));

    // A missing key is stored with the reader's default; a failure here is silent.
    oDB->Execute(QStringLiteral("INSERT INTO tSettings (cName, cValue) VALUES (?, ?)"), {key, defaultValue});
    found = oDB->Select(query, {key});
    if (!found.records) {
        platform::Alert(
            QStringLiteral("Problem creating the value of %1 in the settings database.").arg(key));
        return QString();
    }
    return found.records->Text(QStringLiteral("cValue"));
}

bool App::SaveSetting(const QString& name, const QString& value) {
    if (!oDB)
        return false;
    const QString key = settingsKey(name);
    Database::QueryResult found = oDB->Select(QStringLiteral("SELECT PK FROM tSettings WHERE %1 ORDER BY PK")
                                                  .arg(TextMatch::Condition(QStringLiteral("cName"))),
                                              {key});
    SqlStatus status;
    // The update goes by PK, so with several matches only the first row changes; Integer(1) is the
    // first column, counted from one.
    if (found.records && found.records->RecordCount() > 0)
        status = oDB->Execute(QStringLiteral("UPDATE tSettings SET cValue = ? WHERE PK = ?"),
                              {value, found.records->Integer(1)});
    else
        status =
            oDB->Execute(QStringLiteral("INSERT INTO tSettings (cName, cValue) VALUES (?, ?)"), {key, value});
    return status.ok();
}
