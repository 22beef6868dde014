// Opening, creating and upgrading the database file.
#include "core/App.h"

#include "core/DatabaseSchema.h"
#include "core/DataFolderLock.h"
#include "core/LeadingNumber.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

const QString kSideFileSuffixes[] = {QStringLiteral("-wal"), QStringLiteral("-shm"),
                                     QStringLiteral("-journal")};

// Whether SQLite keeps pages for the file in a log beside it, which it would apply to any file
// that later takes the name.
bool hasLogBeside(const QString& path) {
    return QFile::exists(path + QStringLiteral("-wal")) || QFile::exists(path + QStringLiteral("-journal"));
}

// A new file is built under the database's name, this mark and eight lower-case hex digits.
const QString kBuildMark = QStringLiteral(".new-");

// A name beside the database under which no file, and no side file, lies yet.
QString unusedBuildPath(const QString& path) {
    for (;;) {
        const QString candidate =
            path + kBuildMark +
            QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        bool used = QFile::exists(candidate);
        for (const QString& suffix : kSideFileSuffixes)
            used = used || QFile::exists(candidate + suffix);
        if (!used)
            return candidate;
    }
}

// Removes a file that this run made, with its side files.
void removeBuild(const QString& path) {
    if (path.isEmpty())
        return;
    QFile::remove(path);
    for (const QString& suffix : kSideFileSuffixes)
        QFile::remove(path + suffix);
}

// Removes the build files, with their side files, that a start killed while it built a new
// file left beside the database. Only the holder of the data-folder lock builds, so while this
// run holds it none of them is in use. The database and its own side files do not match.
void removeLeftoverBuilds(const QString& path) {
    const QFileInfo database(path);
    const QString buildPrefix = database.fileName() + kBuildMark;
    QStringList sideFiles;
    for (const QString& suffix : kSideFileSuffixes)
        sideFiles << QRegularExpression::escape(suffix);
    const QRegularExpression buildName(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(buildPrefix) +
                                            QStringLiteral("[0-9a-f]{8}(%1)?").arg(sideFiles.join(u'|'))));
    const QDir folder = database.dir();
    for (const QString& name :
         folder.entryList({buildPrefix + u'*'}, QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (buildName.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
}

// Moves the entry to the new name unless something is there already: 0, or the system's error.
int moveWithoutReplacing(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    // A file system that cannot refuse to replace in a rename (a network one) gives the entry a
    // second name, which a link never replaces, and then takes the first away.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    return ::unlink(from.constData()) == 0 ? 0 : errno;
}

// A side file that is in the way of a new database and could not be set aside, with the reason.
struct InTheWay {
    QString file;
    QString reason;
};

// Sets aside the side files beside the database's name (SQLite's log, its index and the
// rollback journal), which SQLite would apply to a new file that takes the name. They belong to
// no database, and are kept beside it under their name, ".orphaned-" and the time, never
// deleted.
std::optional<InTheWay> setAsideSideFiles(const QString& path) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (const QString& suffix : kSideFileSuffixes) {
        const QString side = path + suffix;
        const QByteArray from = QFile::encodeName(side);
        struct stat status {};
        if (::lstat(from.constData(), &status) != 0)
            continue;
        for (int copy = 1;; ++copy) {
            const QString aside = side + QStringLiteral(".orphaned-") + stamp +
                                  (copy > 1 ? QStringLiteral("-%1").arg(copy) : QString());
            const int error = moveWithoutReplacing(from, QFile::encodeName(aside));
            if (error == 0)
                break;
            if (error != EEXIST)
                return InTheWay{side, QString::fromStdString(std::generic_category().message(error))};
        }
    }
    return std::nullopt;
}

// Puts the file in the place of the target in one step, replacing a target that is there.
bool replaceFile(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
                            error);
    return !error;
}

} // namespace

void App::OpenDatabase() {
    if (!lockDataFolder())
        return;
    removeLeftoverBuilds(DatabasePath());
    oDB = std::make_unique<Database>();
    oDB->SetFile(DatabasePath());
    if (QFile::exists(oDB->File())) {
        if (!oDB->Connect(10).ok()) {
            platform::Alert(QStringLiteral("There was an error connecting to the database."));
            Quit(1);
            return;
        }
    }
    // A file without any table holds nothing of the user's: it is what a first start leaves
    // that ended before its database was complete, and it is built afresh.
    if (!oDB->IsConnected() || holdsNoTables()) {
        CreateDatabaseFile();
        if (QuitRequested())
            return;
    }
    DBUpdate();
    addIndexes();
}

// Held until the App ends, so that a second copy of the program on the same folder cannot mix
// its changes into this one's. A lock that no running copy holds is taken over. Without the lock
// the database is not opened at all.
bool App::lockDataFolder() {
    dataFolderLock_ = std::make_unique<DataFolderLock>(DataFolderLockPath());
    DataFolderLock::Outcome outcome = dataFolderLock_->Take();
    if (outcome.state == DataFolderLock::State::LeftOnAnotherHost && startDespiteAnotherHost(outcome.detail))
        outcome = dataFolderLock_->Take(DataFolderLock::AnotherHost::TakeOver);
    const QString folder = QDir::toNativeSeparators(platform::ApplicationDataFolder());
    switch (outcome.state) {
    case DataFolderLock::State::Held:
        return true;
    case DataFolderLock::State::HeldByAnother:
        platform::Alert(
            QStringLiteral("Vantrel is already running with this data folder:\n%1\n\nQuit it before you "
                           "start the program again.")
                .arg(folder));
        break;
    case DataFolderLock::State::HeldOnAnotherHost:
        platform::Alert(
            QStringLiteral("Vantrel is running on the computer \"%2\" with this data folder:\n%1\n\n"
                           "Quit it there before you start the program here.")
                .arg(folder, outcome.detail));
        break;
    case DataFolderLock::State::LeftOnAnotherHost:
        break; // the user chose to quit
    case DataFolderLock::State::Unusable:
        platform::Alert(QStringLiteral("Vantrel cannot lock its data folder, and does not open its database "
                                       "without that lock.\n\nLock file: %1\nReason: %2")
                            .arg(QDir::toNativeSeparators(dataFolderLock_->Path()), outcome.detail));
        break;
    }
    Quit(1);
    return false;
}

// A computer that shares the folder may not see this computer's lock, nor this one its lock, so
// the user, who knows whether the copy there still runs, decides.
bool App::startDespiteAnotherHost(const QString& host) {
    platform::DialogRequest question;
    question.icon = platform::DialogRequest::Icon::Caution;
    question.title = QStringLiteral("Vantrel");
    question.text =
        QStringLiteral("Vantrel was last started on the computer \"%2\" with this data folder, and "
                       "may still be running there:\n%1\n\nTwo copies on one folder can damage "
                       "its database. If it runs there, quit it there first.")
            .arg(QDir::toNativeSeparators(platform::ApplicationDataFolder()), host);
    question.buttons = {QStringLiteral("Quit"), QStringLiteral("Start Here")};
    question.defaultButton = 0;
    question.escapeButton = 0;
    return platform::ShowDialog(question) == 1;
}

bool App::holdsNoTables() {
    const auto tables =
        oDB->Select(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"));
    return tables.status.ok() && tables.records && tables.records->Integer(1) == 0;
}

// Indexes that the schema does not declare but the program's look-ups need: the names of one
// list, in name order, for the names view, the availability check and Copy Names. An index on
// the trimmed names that a file may hold (ixDomainNamesListName) is dropped: no look-up uses it.
void App::addIndexes() {
    oDB->Execute(QStringLiteral("DROP INDEX IF EXISTS ixDomainNamesListName"));
    oDB->Execute(QStringLiteral("CREATE INDEX IF NOT EXISTS ixDomainNamesListOrder "
                                "ON tDomainNames (DomainListID, cDomainName)"));
    // A word of a category, letter case ignored: the download looks up each of its records
    // before it stores it. The word leads, so that only that look-up can use the index and the
    // reads of a whole category keep the order of the table.
    oDB->Execute(QStringLiteral("CREATE INDEX IF NOT EXISTS ixAddOnWordsWordCategory "
                                "ON tAddOnWords (cWord COLLATE NOCASE, CategoryID)"));
}

// A new file is built under a name of its own beside the database and takes the database's
// name only once its schema and seed rows are committed, so that a failure or a kill at any
// point leaves no half-made database behind. A file without tables in that place is replaced.
// Side files that are still at the database's name once its connection is closed belong to no
// database (one that is gone, or that SQLite did not take them up for) and are set aside first.
void App::CreateDatabaseFile() {
    const QString path = oDB->File();
    oDB->Close();
    const QString creationError =
        QStringLiteral("Database Error\n\nThere was an error when creating the database.");
    if (const std::optional<InTheWay> blocked = setAsideSideFiles(path)) {
        failCreation(creationError +
                         QStringLiteral("\n\nA file left beside it could not be moved aside: %1\nReason: %2")
                             .arg(QDir::toNativeSeparators(blocked->file), blocked->reason),
                     QString());
        return;
    }
    const QString buildPath = unusedBuildPath(path);
    oDB->SetFile(buildPath);
    if (!oDB->CreateFile().ok()) {
        failCreation(creationError, buildPath);
        return;
    }
    oDB->BeginTransaction();
    const SqlStatus schema = oDB->Execute(DatabaseSchema::SchemaBatch());
    if (!schema.ok()) {
        failCreation(QStringLiteral("Something wrong: %1 %2").arg(schema.code).arg(schema.message),
                     buildPath);
        return;
    }
    if (!oDB->Execute(DatabaseSchema::SeedBatch()).ok()) {
        failCreation(QStringLiteral("ERROR IN CreateDatabaseFile: Could not insert AddOnWords"), buildPath);
        return;
    }
    if (const SqlStatus committed = oDB->Commit(); !committed.ok()) {
        failCreation(QStringLiteral("Something wrong: %1 %2").arg(committed.code).arg(committed.message),
                     buildPath);
        return;
    }
    // Closing the last connection moves the log into the file and removes it, so the file
    // alone holds the whole database when it is moved.
    oDB->Close();
    if (hasLogBeside(buildPath) || !replaceFile(buildPath, path)) {
        failCreation(creationError, buildPath);
        return;
    }
    QFile::remove(buildPath + QStringLiteral("-shm")); // an index of the log, should SQLite keep one
    oDB->SetFile(path);
    if (!oDB->Connect(10).ok())
        failCreation(creationError, QString());
}

// Only the file that this run was building is removed; the database's own name is never
// touched here.
void App::failCreation(const QString& message, const QString& buildPath) {
    oDB->Rollback();
    oDB->Close();
    removeBuild(buildPath);
    oDB->SetFile(DatabasePath());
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
// Steps whose effect a file already shows (an upgrade that committed step by step and was cut
// off part-way) are skipped, so such a file too ends exactly as a file upgraded in one go.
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
