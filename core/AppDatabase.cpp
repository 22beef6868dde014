// Opening, creating and upgrading the database file.
#include "core/App.h"

#include "core/DatabaseSchema.h"
#include "core/LeadingNumber.h"
#include "platform/Dialogs.h"

#include <QFile>

namespace {

void removeDatabaseFiles(const QString& path) {
    for (const QString& suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        QFile::remove(path + suffix);
}

} // namespace

void App::OpenDatabase() {
    oDB = std::make_unique<Database>();
    oDB->SetFile(DatabasePath());
    if (QFile::exists(oDB->File())) {
        if (!oDB->Connect(10).ok()) {
            platform::Alert(QStringLiteral("There was an error connecting to the database."));
            Quit(1);
            return;
        }
    } else {
        CreateDatabaseFile();
        if (QuitRequested())
            return;
    }
    DBUpdate();
    addIndexes();
}

// Indexes that the schema does not declare but the program's look-ups need: the test whether a
// list holds a name runs once per candidate of a generation.
void App::addIndexes() {
    oDB->Execute(QStringLiteral("CREATE INDEX IF NOT EXISTS ixDomainNamesListName "
                                "ON tDomainNames (DomainListID, TRIM(cDomainName))"));
}

// A new file is made whole or not at all: the schema and the seed rows go in one transaction,
// and when either fails the file is removed again, so that the next start creates it afresh
// instead of opening a half-made database.
void App::CreateDatabaseFile() {
    if (!oDB->CreateFile().ok()) {
        failCreation(QStringLiteral("Database Error\n\nThere was an error when creating the database."));
        return;
    }
    oDB->BeginTransaction();
    const SqlStatus schema = oDB->Execute(DatabaseSchema::SchemaBatch());
    if (!schema.ok()) {
        failCreation(QStringLiteral("Something wrong: %1 %2").arg(schema.code).arg(schema.message));
        return;
    }
    if (!oDB->Execute(DatabaseSchema::SeedBatch()).ok()) {
        failCreation(QStringLiteral("ERROR IN CreateDatabaseFile: Could not insert AddOnWords"));
        return;
    }
    if (const SqlStatus committed = oDB->Commit(); !committed.ok())
        failCreation(QStringLiteral("Something wrong: %1 %2").arg(committed.code).arg(committed.message));
}

void App::failCreation(const QString& message) {
    oDB->Rollback();
    oDB->Close();
    removeDatabaseFiles(oDB->File());
    platform::Alert(message);
    Quit(1);
}

void App::DBUpdate() {
    const qint64 version = LeadingInteger(GetSetting(QStringLiteral("DBVersion"), QStringLiteral("1")));
    if (version < nLatestDBVersion)
        DBUpdate2(static_cast<int>(version));
}

// The whole upgrade is one transaction: a step that fails undoes the steps before it, so the
// file keeps its old version and the next start runs the upgrade again from the same point.
// Steps whose effect a file already shows (from an interrupted upgrade of an earlier program)
// are skipped, so such a file too ends exactly as a file upgraded in one go.
bool App::DBUpdate2(int fromVersion) {
    if (!oDB->BeginTransaction().ok())
        return false;
    bool success = true;
    if (fromVersion < 2)
        success = upgradeToVersion2();
    if (success && fromVersion < 3)
        success = upgradeToVersion3();
    if (success)
        success = SaveSetting(QStringLiteral("DBVersion"), QString::number(nLatestDBVersion));
    if (success)
        success = oDB->Commit().ok();
    if (!success)
        oDB->Rollback();
    return success;
}

namespace {

// Runs the column's ALTER TABLE unless the column exists; tells whether it was added.
enum class ColumnStep { Added, Present, Failed };

ColumnStep addColumnIfMissing(App& app, const QString& table, const QString& column, const QString& alter) {
    if (app.oDB->TableColumns(table).contains(column, Qt::CaseInsensitive))
        return ColumnStep::Present;
    return app.SPTExecute(alter) ? ColumnStep::Added : ColumnStep::Failed;
}

} // namespace

bool App::upgradeToVersion2() {
    if (!SPTExecute(QStringLiteral("CREATE TABLE IF NOT EXISTS  tCategories (CategoryID INTEGER PRIMARY KEY "
                                   "AUTOINCREMENT, cName TEXT);")))
        return false;
    const auto defaultCategory =
        SPTSelect(QStringLiteral("SELECT CategoryID FROM tCategories WHERE CategoryID = 1"));
    if (!defaultCategory)
        return false;
    if (defaultCategory->RecordCount() == 0 &&
        !SPTExecute(QStringLiteral("INSERT INTO tCategories (cName) VALUES ('Default');")))
        return false;
    const ColumnStep category =
        addColumnIfMissing(*this, QStringLiteral("tAddOnWords"), QStringLiteral("CategoryID"),
                           QStringLiteral("ALTER TABLE tAddOnWords ADD COLUMN CategoryID INTEGER;"));
    if (category == ColumnStep::Failed)
        return false;
    // After an interrupted upgrade only the words still without a category move to "Default".
    if (!SPTExecute(category == ColumnStep::Added
                        ? QStringLiteral("UPDATE tAddOnWords SET CategoryID = 1;")
                        : QStringLiteral("UPDATE tAddOnWords SET CategoryID = 1 WHERE CategoryID IS NULL;")))
        return false;
    return SPTExecute(QStringLiteral("DROP TABLE IF EXISTS tRegionalWords;"));
}

bool App::upgradeToVersion3() {
    const ColumnStep keyword =
        addColumnIfMissing(*this, QStringLiteral("tDomainLists"), QStringLiteral("cListKeyword"),
                           QStringLiteral("ALTER TABLE tDomainLists ADD COLUMN cListKeyword TEXT"));
    if (keyword == ColumnStep::Failed)
        return false;
    if (!SPTExecute(
            keyword == ColumnStep::Added
                ? QStringLiteral("UPDATE tDomainLists SET cListKeyword = cListName;")
                : QStringLiteral(
                      "UPDATE tDomainLists SET cListKeyword = cListName WHERE cListKeyword IS NULL;")))
        return false;
    return addColumnIfMissing(
               *this, QStringLiteral("tDomainNames"), QStringLiteral("cDomainNameWithSpaces"),
               QStringLiteral("ALTER TABLE tDomainNames ADD COLUMN cDomainNameWithSpaces TEXT")) !=
           ColumnStep::Failed;
}
