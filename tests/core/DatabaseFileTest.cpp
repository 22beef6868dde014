// Creating, opening and upgrading "Vantrel.rsd".
#include "tests/support/AppFixture.h"

#include "core/DatabaseSchema.h"
#include "tests/support/QtPrinting.h"

#include <climits>
#include <cstring>
#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <system_error>

namespace {

// Builds a file in an older layout, behind the program's back.
void MakeFile(const QStringList& statements) {
    // The file is written through Database directly, not through App, so no upgrade step runs on
    // it before the test calls Open().
    Database db;
    db.SetFile(App::DatabasePath());
    ASSERT_TRUE(db.CreateFile().ok());
    // A failed ASSERT returns from this helper only; the calling test goes on, with the failure
    // already recorded.
    for (const QString& statement : statements)
        ASSERT_TRUE(db.Execute(statement).ok()) << statement.toStdString();
}

// The schema and seed batches with no upgrade step applied: tCategories and CategoryID do not
// exist yet, and the upgrade has to add them.
QStringList Version1File() {
    return {DatabaseSchema::SchemaBatch(), DatabaseSchema::SeedBatch()};
}

// Adds the version-2 layout by hand, then rows that an upgrade must keep: a second category, a
// list and a name with nComStatus 2. cListKeyword is still absent, so the version-3 steps have
// work to do.
QStringList Version2File() {
    return Version1File() +
           QStringList{
               "CREATE TABLE tCategories (CategoryID INTEGER PRIMARY KEY AUTOINCREMENT, cName TEXT)",
               "INSERT INTO tCategories (cName) VALUES ('Default')",
               "ALTER TABLE tAddOnWords ADD COLUMN CategoryID INTEGER",
               "UPDATE tAddOnWords SET CategoryID = 1",
               "INSERT INTO tCategories (cName) VALUES ('Sports')",
               "INSERT INTO tDomainLists (cListName, tCreate) VALUES ('shoes', DATETIME())",
               "INSERT INTO tDomainNames (DomainListID, cDomainName, lSelected, nComStatus) VALUES (1, "
               "'shoes', 1, 2)",
               "INSERT INTO tSettings (cName, cValue) VALUES ('DBVERSION', '2')",
           };
}

} // namespace

// Tests lay out a file first, then call Open(), which starts the program on it, and look at the
// result through app, dialogs and SQL. Restart() plays the next start on the same file.
class DatabaseFileTest : public AppFixture {
protected:
    // The fallback text makes an absent setting fail a comparison visibly. The tests ask for
    // "DBVersion" although the row is named "DBVERSION", so they also rely on the lookup ignoring
    // case.
    QString Setting(const QString& key) { return app->GetSetting(key, QStringLiteral("<missing>")); }
    bool HasColumn(const QString& table, const QString& column) {
        // SQLite ignores case in column names, so the comparison does too.
        return app->oDB->TableColumns(table).contains(column, Qt::CaseInsensitive);
    }
    void ExpectVersion3Schema() {
        EXPECT_EQ(Setting("DBVersion"), "3");
        EXPECT_TRUE(HasColumn("tAddOnWords", "CategoryID"));
        EXPECT_TRUE(HasColumn("tDomainLists", "cListKeyword"));
        EXPECT_TRUE(HasColumn("tDomainNames", "cDomainNameWithSpaces"));
        // The upgrade puts the seeded words into category 1, so "Default" has to hold exactly that
        // ID.
        EXPECT_EQ(Column("SELECT cName FROM tCategories WHERE CategoryID = 1"), QStringList{"Default"});
        // A table in SQLite has at least one column, so an empty list means that the table does
        // not exist.
        EXPECT_TRUE(app->oDB->TableColumns("tRegionalWords").isEmpty());
    }
    // Starts again and expects a new file, made as a first start makes it, without a word.
    void RestartOnANewFile() {
        // Dialogs of earlier starts are dropped first, so that the check below sees only what this
        // restart showed.
        dialogs.Clear();
        Restart();
        EXPECT_FALSE(app->QuitRequested());
        EXPECT_TRUE(dialogs.Requests().empty()) << dialogs.Texts().join('\n').toStdString();
        ExpectVersion3Schema();
        EXPECT_EQ(Count("tAddOnWords"), 19);
    }
};

TEST_F(DatabaseFileTest, FirstStartCreatesSeedsAndUpgradesTheFile) {
    Open();
    ASSERT_FALSE(app->QuitRequested());
    // The path is put together from the environment, not taken from App::DatabasePath(), so a
    // wrong answer from that function would show here.
    EXPECT_TRUE(QFile::exists(QDir(QString::fromUtf8(qgetenv("XDG_DATA_HOME"))).filePath("Vantrel.rsd")));
    EXPECT_TRUE(dialogs.Requests().empty()) << dialogs.Texts().join('\n').toStdString();
    ExpectVersion3Schema();

    EXPECT_EQ(Count("tAddOnWords"), 19);
    EXPECT_EQ(Count("tKeyboardAdjacent"), 26);
    EXPECT_EQ(Count("tStatuses"), 5);
    EXPECT_EQ(Count("tCategories"), 1);
    // A word whose CategoryID stayed NULL would not be counted, so 19 means that the upgrade
    // reached every seeded row.
    EXPECT_EQ(Column("SELECT COUNT(*) FROM tAddOnWords WHERE CategoryID = 1"), QStringList{"19"});
    // Word and flags are joined into one text: "packages011" is "packages" with lPrefix 0, lSuffix
    // 1 and lInactive 1. A NULL in any of the columns would make the whole text NULL.
    EXPECT_EQ(Column("SELECT cWord || lPrefix || lSuffix || lInactive FROM tAddOnWords WHERE ID IN (7, 12, "
                     "19) ORDER BY ID"),
              (QStringList{"packages011", "halfprice110", "4less010"}));
    EXPECT_EQ(
        Column(
            "SELECT cLetter || ':' || cAdjacent FROM tKeyboardAdjacent WHERE ID IN (1, 15, 26) ORDER BY ID"),
        (QStringList{"a:qwsxz", "o:i90plk", "z:asx"}));
    EXPECT_EQ(Column("SELECT cStatus FROM tStatuses WHERE ID = 4"), QStringList{"Checked/Available/On List"});
    // Exactly one row: the upgrade leaves a single version entry, not one for each step.
    EXPECT_EQ(Column("SELECT cName FROM tSettings"), QStringList{"DBVERSION"});
}

TEST_F(DatabaseFileTest, DeclaredColumnsAreThoseOfTheSchema) {
    Open();
    // The comparison includes the order. cDomainNameWithSpaces comes last because ALTER TABLE
    // appends the columns it adds.
    EXPECT_EQ(app->oDB->TableColumns("tDomainNames"),
              (QStringList{"ID", "DomainListID", "cDomainName", "lSelected", "nComStatus", "nNetStatus",
                           "nOrgStatus", "nInfoStatus", "nMeStatus", "nBizStatus", "nUsStatus", "nMobiStatus",
                           "cDomainNameWithSpaces"}));
    EXPECT_EQ(app->oDB->TableColumns("tSettings"), (QStringList{"cName", "cValue", "PK"}));
}

TEST_F(DatabaseFileTest, Version1FileIsUpgradedToVersion3) {
    MakeFile(Version1File() + QStringList{"INSERT INTO tDomainLists (cListName) VALUES ('garden tools')"});
    Open();
    ExpectVersion3Schema();
    EXPECT_EQ(Count("tCategories"), 1);
    // The new column is filled from cListName, so a list made before the upgrade gets its own name
    // as keyword.
    EXPECT_EQ(Column("SELECT cListKeyword FROM tDomainLists"), QStringList{"garden tools"});
}

TEST_F(DatabaseFileTest, Version2FileRunsOnlyTheVersion3StepsAndKeepsItsRows) {
    MakeFile(Version2File());
    Open();
    ExpectVersion3Schema();
    // A version-2 step that ran again and inserted its category would show up as a third entry.
    EXPECT_EQ(Column("SELECT cName FROM tCategories ORDER BY CategoryID"),
              (QStringList{"Default", "Sports"}));
    EXPECT_EQ(Column("SELECT cListKeyword FROM tDomainLists"), QStringList{"shoes"});
    // "shoes2" is the name "shoes" followed by its nComStatus, 2.
    EXPECT_EQ(Column("SELECT cDomainName || nComStatus FROM tDomainNames"), QStringList{"shoes2"});
}

TEST_F(DatabaseFileTest, Version3FileIsLeftAlone) {
    MakeFile(Version2File());
    Open();
    // The keyword now differs from the list's name, "shoes". If the restart filled the column from
    // the name again, the old text would come back and the test would fail.
    app->SPTExecute("UPDATE tDomainLists SET cListKeyword = 'boots'");
    Restart();
    EXPECT_EQ(Column("SELECT cListKeyword FROM tDomainLists"), QStringList{"boots"});
    EXPECT_EQ(Count("tCategories"), 2);
}

TEST_F(DatabaseFileTest, VersionThatIsNotANumberRunsEveryStep) {
    // The layout is still version 1, so the schema check passes only if the version-2 and the
    // version-3 steps both run and "three" is replaced by "3".
    MakeFile(Version1File() +
             QStringList{"INSERT INTO tSettings (cName, cValue) VALUES ('DBVERSION', 'three')"});
    Open();
    ExpectVersion3Schema();
}

TEST_F(DatabaseFileTest, FailedUpgradeChangesNothingAndCompletesOnTheNextStart) {
    // Without tDomainNames the version-3 column addition fails.
    MakeFile(Version1File() + QStringList{"DROP TABLE tDomainNames"});
    Open();
    // A failed upgrade is reported in one dialog but does not end the program, unlike a file that
    // cannot be opened.
    ASSERT_FALSE(app->QuitRequested());
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_TRUE(dialogs.Texts()[0].contains("no such table")) << dialogs.Texts()[0].toStdString();
    EXPECT_EQ(Setting("DBVersion"), "1");
    // The category table and column belong to version 2, whose steps come before the failing one.
    // Their absence shows that all steps are undone together.
    EXPECT_TRUE(app->oDB->TableColumns("tCategories").isEmpty());
    EXPECT_FALSE(HasColumn("tAddOnWords", "CategoryID"));

    // The table comes back without cDomainNameWithSpaces, so the step that failed can now add it.
    app->oDB->Execute("create table tDomainNames (ID integer, DomainListID integer, cDomainName TEXT, "
                      "lSelected Boolean, PRIMARY KEY(ID))");
    Restart();
    ExpectVersion3Schema();
    EXPECT_EQ(Count("tCategories"), 1);
}

TEST_F(DatabaseFileTest, UpgradeInterruptedByAnEarlierProgramIsCompleted) {
    // An upgrade that committed every step on its own stopped in this file after the
    // version-2 column addition, with "DBVersion" still "1".
    MakeFile(Version1File() +
             QStringList{
                 "CREATE TABLE tCategories (CategoryID INTEGER PRIMARY KEY AUTOINCREMENT, cName TEXT)",
                 "INSERT INTO tCategories (cName) VALUES ('Default')",
                 "ALTER TABLE tAddOnWords ADD COLUMN CategoryID INTEGER",
                 "INSERT INTO tDomainLists (cListName) VALUES ('pets')",
             });
    Open();
    // SQLite reports an error when a column is added twice. No dialog means that the steps
    // recognise what the file already has.
    EXPECT_TRUE(dialogs.Requests().empty()) << dialogs.Texts().join('\n').toStdString();
    ExpectVersion3Schema();
    EXPECT_EQ(Count("tCategories"), 1);
    // The file stopped before the words were given a category, so all 19 started with NULL here.
    EXPECT_EQ(Column("SELECT COUNT(*) FROM tAddOnWords WHERE CategoryID = 1"), QStringList{"19"});
    EXPECT_EQ(Column("SELECT cListKeyword FROM tDomainLists"), QStringList{"pets"});
}

TEST_F(DatabaseFileTest, FileThatIsNotADatabaseEndsStartUpCleanly) {
    {
        // The inner block closes the file, which writes out its buffer before the program opens
        // it.
        QFile file(App::DatabasePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The content must not be empty: a file of zero bytes counts as one without tables and is
        // built anew, while these bytes lack SQLite's header.
        file.write(QByteArray(4096, 'x'));
    }
    Open();
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_NE(app->ExitCode(), 0);
    EXPECT_EQ(dialogs.Texts(), QStringList{"There was an error connecting to the database."});
    // The user's file is never touched.
    QFile file(App::DatabasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(4096, 'x'));
}

TEST_F(DatabaseFileTest, FailedCreationQuitsAndLeavesNoFileBehind) {
    // The data folder lies below a plain file, so nothing can be created in it: not even the
    // lock, without which the database is not opened or made.
    QTemporaryDir temp;
    // A path that leads through a plain file fails with ENOTDIR, the reason expected in the dialog
    // below.
    QFile blocker(temp.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", temp.filePath("blocker/data").toUtf8());
    Open();
    // Both paths are taken while the variable still points below the blocker. It is restored
    // before the checks, so a failing one cannot leave it changed for later tests.
    const QString path = App::DatabasePath();
    const QString lock = App::DataFolderLockPath();
    qputenv("XDG_DATA_HOME", dataHome);

    EXPECT_TRUE(app->QuitRequested());
    EXPECT_NE(app->ExitCode(), 0);
    EXPECT_EQ(dialogs.Texts(),
              QStringList{"Vantrel cannot lock its data folder, and does not open its database "
                          "without that lock.\n\nLock file: " +
                          lock +
                          "\nReason: " + QString::fromStdString(std::generic_category().message(ENOTDIR))});
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(DatabaseFileTest, FileWithoutTablesIsBuiltAfresh) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"zero bytes", [] { QFile(App::DatabasePath()).open(QIODevice::WriteOnly); }},
        {"a database with no tables",
         [] {
             Database db;
             db.SetFile(App::DatabasePath());
             ASSERT_TRUE(db.CreateFile().ok());
             // Creating and dropping a table makes SQLite write real pages, so this case is a
             // valid database with an empty schema and not a second zero-byte file.
             ASSERT_TRUE(db.Execute("CREATE TABLE tHalfMade (x); DROP TABLE tHalfMade").ok());
         }},
    };
    // What an earlier start left while it was building a file goes; the file is built anew.
    const QString leftover = App::DatabasePath() + ".new-0000beef";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The program lets go of the database before its file is replaced.
        app.reset();
        RemoveDatabaseFile();
        c.make();
        QFile(leftover).open(QIODevice::WriteOnly);
        RestartOnANewFile();
        // Nothing may match: neither the leftover nor the build file of this start.
        EXPECT_EQ(QDir(QFileInfo(App::DatabasePath()).path()).entryList({"Vantrel.rsd.new-*"}),
                  QStringList());
        QFile::remove(leftover);
    }
}

TEST_F(DatabaseFileTest, BuildFilesOfAKilledStartAreRemovedAndNothingElse) {
    Open();
    ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (ID, cListName) VALUES (1, 'shoes')"));
    app.reset();
    const QDir folder = QFileInfo(App::DatabasePath()).dir();
    // Only ".new-" with exactly eight lower-case hex digits goes, alone or with SQLite's
    // "-journal", "-wal" or "-shm". Seven digits, nine digits, capitals, another ending or another
    // base name keep a file.
    const struct {
        const char* name;
        bool removed;
    } files[] = {
        {"Vantrel.rsd.new-0123abcd", true},     {"Vantrel.rsd.new-0123abcd-journal", true},
        {"Vantrel.rsd.new-ffffffff-wal", true}, {"Vantrel.rsd.new-00000000-shm", true},
        {"Vantrel.rsd.new-0123abc", false},     {"Vantrel.rsd.new-0123abcde", false},
        {"Vantrel.rsd.new-0123ABCD", false},    {"Vantrel.rsd.new-0123abcd-other", false},
        {"Vantrel.rsd.newer", false},           {"Other.rsd.new-0123abcd", false},
    };
    for (const auto& file : files)
        ASSERT_TRUE(QFile(folder.filePath(file.name)).open(QIODevice::WriteOnly)) << file.name;
    // Read after app.reset(), so that the bytes are those of a closed database.
    const QByteArray database = [] {
        QFile file(App::DatabasePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    Restart();
    // A file must exist exactly when it is not marked as removed, so the two values have to
    // differ.
    for (const auto& file : files)
        EXPECT_NE(QFile::exists(folder.filePath(file.name)), file.removed) << file.name;
    EXPECT_EQ(Column("SELECT cListName FROM tDomainLists"), QStringList{"shoes"});
    app.reset();
    QFile file(App::DatabasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Byte for byte the same: a start on a current file changes nothing in it.
    EXPECT_EQ(file.readAll(), database);
    for (const auto& file : files)
        QFile::remove(folder.filePath(file.name));
}

// A killed run leaves its log and the log's index beside its file, or a rollback journal; with
// the file deleted, they belong to no database. SQLite would apply them to a new file under that
// name: they are set aside, kept as they are under their name, ".orphaned-" and the time, and the
// database is created as on a first start.
TEST_F(DatabaseFileTest, SideFilesOfAGoneDatabaseAreSetAsideAndTheFileIsCreated) {
    const QDir folder = QFileInfo(App::DatabasePath()).dir();
    const QString database = App::DatabasePath();
    // A real log and index, of a database with a table that its file does not hold yet.
    const auto leaveLogOfAGoneDatabase = [&] {
        // SQLite deletes the log and index when the last connection closes. They are copied while
        // it is open and put back once the database file is gone.
        QTemporaryDir copies;
        {
            Database gone;
            gone.SetFile(database);
            ASSERT_TRUE(gone.CreateFile().ok());
            // Without automatic checkpoints tGone stays in the log and is not moved into the
            // database file.
            ASSERT_TRUE(gone.Execute("PRAGMA wal_autocheckpoint=0").ok());
            ASSERT_TRUE(gone.Execute("CREATE TABLE tGone (x); INSERT INTO tGone VALUES (1)").ok());
            for (const QString suffix : {"-wal", "-shm"})
                ASSERT_TRUE(QFile::copy(database + suffix, copies.filePath(suffix)));
        }
        RemoveDatabaseFile();
        for (const QString suffix : {"-wal", "-shm"})
            ASSERT_TRUE(QFile::copy(copies.filePath(suffix), database + suffix));
    };
    const struct {
        const char* name;
        std::function<void()> make;
        QStringList suffixes;
    } cases[] = {
        {"a log and its index", leaveLogOfAGoneDatabase, {"-wal", "-shm"}},
        {"a rollback journal",
         [&] { QFile(database + "-journal").open(QIODevice::WriteOnly); },
         {"-journal"}},
        {"a folder at the log's name", [&] { QDir().mkpath(database + "-wal"); }, {"-wal"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.reset();
        RemoveDatabaseFile();
        c.make();
        QHash<QString, QByteArray> left;
        for (const QString& suffix : c.suffixes) {
            QFile file(database + suffix);
            // A folder cannot be opened as a file, so its entry is empty here and again after the
            // move; for that case the name carries the check.
            left[suffix] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        RestartOnANewFile();
        // tGone would appear if SQLite had applied the old log to the new file.
        EXPECT_TRUE(app->oDB->TableColumns("tGone").isEmpty());
        app.reset();
        for (const QString& suffix : c.suffixes) {
            // AllEntries includes folders, which the last case needs.
            const QStringList aside = folder.entryList({"Vantrel.rsd" + suffix + ".orphaned-*"},
                                                       QDir::AllEntries | QDir::Hidden | QDir::System);
            ASSERT_EQ(aside.size(), 1) << suffix.toStdString();
            EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(
                                               "Vantrel\\.rsd" + suffix + "\\.orphaned-[0-9]{8}-[0-9]{6}"))
                            .match(aside[0])
                            .hasMatch())
                << aside[0].toStdString();
            QFile file(folder.filePath(aside[0]));
            EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), left[suffix]);
            file.close();
            // remove() deals with a file and rmdir() with an empty folder; the one that does not
            // fit has no effect. A leftover "-wal" entry would break the count of one in a later
            // case.
            QFile::remove(folder.filePath(aside[0]));
            QDir().rmdir(folder.filePath(aside[0]));
        }
    }
}

// Where a side file cannot be set aside (here: its new name would be longer than a path may
// be), the start says which file is in the way and leaves it there.
TEST_F(DatabaseFileTest, ASideFileThatCannotBeSetAsideIsNamed) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // A folder whose path leaves room for the database's names, but not for the side file's
    // name set aside.
    QString deep = temp.path();
    // With a PATH_MAX of 4096 the folder gets 4096 - 1 - 41 + 5 = 4059 characters. The name set
    // aside then makes 4100, five over the limit of 4095, while "/Vantrel.rsd-wal" ends at 4075
    // and still fits.
    const int length = PATH_MAX - 1 - int(strlen("/Vantrel.rsd-wal.orphaned-20260101-120000")) + 5;
    while (deep.size() < length)
        deep += '/' + QString(qMin(200, length - int(deep.size()) - 1), 'd');
    ASSERT_TRUE(QDir().mkpath(deep));
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", deep.toUtf8());
    const QString wal = App::DatabasePath() + "-wal";
    ASSERT_TRUE(QFile(wal).open(QIODevice::WriteOnly));
    Open();
    // Looked up before the variable is restored, since App::DatabasePath() depends on it.
    const bool created = QFile::exists(App::DatabasePath());
    app.reset();
    qputenv("XDG_DATA_HOME", dataHome);

    EXPECT_EQ(dialogs.Texts(),
              QStringList{"Database Error\n\nThere was an error when creating the database.\n\nA file left "
                          "beside it could not be moved aside: " +
                          wal + "\nReason: " +
                          QString::fromStdString(std::generic_category().message(ENAMETOOLONG))});
    // The side file is dealt with before the database is created, so a failure leaves no new file
    // next to the old log.
    EXPECT_FALSE(created);
    EXPECT_TRUE(QFile::exists(wal));
}
