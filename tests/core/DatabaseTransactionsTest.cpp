// The transactions of one connection while write slices are on: every way into the connection
// keeps what the slice holds, and a slice written again keeps what the disk takes.
#include "core/Database.h"
#include "tests/support/QtPrinting.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace std::chrono_literals;

namespace {

// The connection the program's Database opens next, for a test to watch what it runs.
sqlite3* lastOpened = nullptr;
int noteOpened(sqlite3* db, char**, const sqlite3_api_routines*) {
    lastOpened = db;
    return SQLITE_OK;
}

} // namespace

class DatabaseTransactionsTest : public testing::Test {
protected:
    QString MakeFile(const QString& name) {
        const QString path = folder.filePath(name);
        Database made;
        made.SetFile(path);
        EXPECT_TRUE(made.CreateFile().ok());
        EXPECT_TRUE(made.Execute("CREATE TABLE tCounter (x); INSERT INTO tCounter VALUES (0); "
                                 "CREATE TABLE tNames (id INTEGER PRIMARY KEY, name TEXT); "
                                 "CREATE TABLE tLog (changed, lastId); CREATE TABLE tFiller (b BLOB)")
                        .ok());
        return path;
    }
    // Connects `db` to the file, with a trigger that makes the database undo the open
    // transaction when the name "undo" is written.
    void Connect(const QString& path) {
        db.SetFile(path);
        ASSERT_TRUE(db.Connect(10).ok());
        ASSERT_TRUE(db.Execute("CREATE TEMP TRIGGER undo BEFORE INSERT ON main.tNames WHEN NEW.name = 'undo' "
                               "BEGIN SELECT RAISE(ROLLBACK, 'undone'); END")
                        .ok());
    }
    bool Write(const QString& name) {
        return db.Execute("INSERT INTO tNames (name) VALUES (?)", {name}).ok();
    }
    // What another connection sees in a file: what has been committed.
    QStringList Committed(const QString& path, const QString& query) {
        Database reader;
        reader.SetFile(path);
        QStringList rows;
        if (!reader.Connect(10).ok())
            return {"not connected"};
        auto result = reader.Select(query);
        for (RecordSet& records = *result.records; !records.AtEnd(); records.MoveNext())
            rows << records.Text(1);
        return rows;
    }

    QTemporaryDir folder;
    Database db;
};

// A slice holds one write (the counter raised by one) when a call comes in, and ends; then a
// slice that the database undoes is written again. No write is done twice, none comes back
// after a rollback, none lands in another file, none is lost uncounted. The calls that leave the
// slice open are undone inside it.
TEST_F(DatabaseTransactionsTest, EveryWayIntoTheConnectionKeepsTheOpenSlice) {
    const struct {
        const char* title;
        std::function<void()> call;
        QStringList names; // in the file connected at the end
        QStringList log;
    } cases[] = {
        {"Commit", [this] { EXPECT_TRUE(db.Commit().ok()); }, {"before", "after"}, {}},
        {"Rollback", [this] { db.Rollback(); }, {"before", "after"}, {}},
        {"Close and connect another file",
         [this] {
             db.Close();
             Connect(folder.filePath("second.db"));
         },
         {"after"},
         {}},
        {"a write through Select",
         [this] {
             const auto returned = db.Select("INSERT INTO tNames (name) VALUES ('returned') RETURNING id");
             ASSERT_TRUE(returned.records);
             EXPECT_EQ(returned.records->Integer(1), 2);
             EXPECT_FALSE(Write("undo"));
         },
         {"before", "returned", "after"},
         {}},
        {"a write that reads the connection's state",
         [this] {
             EXPECT_TRUE(db.Execute("INSERT INTO tLog VALUES (changes(), last_insert_rowid())").ok());
             ASSERT_TRUE(Write("inside"));
             EXPECT_FALSE(Write("undo"));
         },
         {"before", "inside", "after"},
         {"1 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QString first = MakeFile("first.db");
        const QString second = MakeFile("second.db");
        Connect(first);
        ASSERT_TRUE(Write("before")); // the last row this connection inserted: 1
        db.BeginSlices({1000, 1h});
        ASSERT_TRUE(db.Execute("UPDATE tCounter SET x = x + 1").ok());
        c.call();
        // Each call ends the slice, or a slice that the database undid was written again.
        EXPECT_EQ(Committed(first, "SELECT x FROM tCounter"), QStringList{"1"});
        EXPECT_TRUE(db.EndSlices().ok());
        db.BeginSlices({1000, 1h});
        ASSERT_TRUE(Write("after"));
        EXPECT_FALSE(Write("undo"));
        EXPECT_TRUE(db.EndSlices().ok());

        EXPECT_EQ(db.LostWrites(), 0u);
        EXPECT_EQ(Committed(first, "SELECT x FROM tCounter"), QStringList{"1"});
        EXPECT_EQ(Committed(second, "SELECT x FROM tCounter"), QStringList{"0"});
        EXPECT_EQ(Committed(db.File(), "SELECT name FROM tNames ORDER BY id"), c.names);
        EXPECT_EQ(Committed(first, "SELECT changed || ' ' || lastId FROM tLog"), c.log);
        db.Close();
        QFile::remove(first);
        QFile::remove(second);
    }
}

// The disk fills up between a slice's first run and its second: the names that still fit are
// kept, in their order, and only the others are counted as lost. The disk is the file's page
// limit; another program's file takes most of the room left just before the slice is written
// again.
TEST_F(DatabaseTransactionsTest, ASliceWrittenAgainOntoAFullerDiskKeepsWhatFits) {
    const QString path = MakeFile("full.db");
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(noteOpened));
    Connect(path);
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(noteOpened));
    sqlite3* const watched = lastOpened;
    ASSERT_NE(watched, nullptr);

    const qint64 pages = db.Select("PRAGMA page_count").records->Integer(1);
    ASSERT_TRUE(db.Execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 200)).ok());
    Database otherProgram;
    otherProgram.SetFile(path);
    ASSERT_TRUE(otherProgram.Connect(10).ok());
    struct Filler {
        Database* other;
        bool armed = false;
    } filler{&otherProgram};
    sqlite3_trace_v2(
        watched, SQLITE_TRACE_STMT,
        [](unsigned, void* context, void*, void* text) {
            auto& f = *static_cast<Filler*>(context);
            if (f.armed && std::strcmp(static_cast<const char*>(text), "BEGIN IMMEDIATE;") == 0) {
                f.armed = false;
                EXPECT_TRUE(f.other->Execute("INSERT INTO tFiller VALUES (zeroblob(150 * 4096))").ok());
            }
            return 0;
        },
        &filler);

    const int count = 2000;
    const auto name = [](int n) {
        return QStringLiteral("%1 ").arg(n, 5, 10, QLatin1Char('0')).repeated(30);
    };
    db.BeginSlices({100000, 1h});
    for (int n = 0; n < count; ++n)
        ASSERT_TRUE(Write(name(n)));
    filler.armed = true;
    const SqlStatus undone = db.Execute("INSERT INTO tNames (name) VALUES ('undo')");
    EXPECT_EQ(undone.message, "undone");
    db.EndSlices();
    sqlite3_trace_v2(watched, 0, nullptr, nullptr);

    const QStringList kept = Committed(path, "SELECT name FROM tNames ORDER BY id");
    ASSERT_GT(kept.size(), count / 10);
    ASSERT_LT(kept.size(), count);
    for (int n = 0; n < kept.size(); ++n)
        ASSERT_EQ(kept[n], name(n));
    EXPECT_EQ(db.LostWrites(), static_cast<std::uint64_t>(count - kept.size()));
    // As much was kept as the disk takes: the first name lost does not fit either.
    EXPECT_EQ(db.Execute("INSERT INTO tNames (name) VALUES (?)", {name(static_cast<int>(kept.size()))}).code,
              SQLITE_FULL);
}

// A write whose effect depends on when or how often it runs stands alone: the slice before it is
// committed first, and it is never written again, so that what the caller saw is what the file
// keeps after the database undoes the slice that follows. The first case's statement was prepared
// before a trigger that reads total_changes() was added: SQLite prepares it again by itself.
TEST_F(DatabaseTransactionsTest, AWriteThatWouldRunDifferentlyAgainIsNeverWrittenAgain) {
    const struct {
        const char* title;
        const char* setup;
        std::function<QString()> write; // inside the slice; gives what the caller saw
        const char* stored;
    } cases[] = {
        {"a trigger added later reads total_changes()",
         "CREATE TEMP TRIGGER counted AFTER INSERT ON main.tNames WHEN NEW.name = 'counted' "
         "BEGIN INSERT INTO tLog VALUES (total_changes(), NEW.id); END",
         [this] {
             EXPECT_TRUE(Write("counted"));
             return db.Select("SELECT changed FROM tLog").records->Text(1);
         },
         "SELECT changed FROM tLog"},
        {"random()", "",
         [this] {
             return db.Select("INSERT INTO tLog VALUES (random(), 0) RETURNING changed").records->Text(1);
         },
         "SELECT changed FROM tLog"},
        {"randomblob()", "",
         [this] {
             return db.Select("INSERT INTO tFiller VALUES (randomblob(16)) RETURNING hex(b)")
                 .records->Text(1);
         },
         "SELECT hex(b) FROM tFiller"},
        {"the clock", "",
         [this] {
             return db.Select("INSERT INTO tLog VALUES (julianday('now'), 0) RETURNING changed")
                 .records->Text(1);
         },
         "SELECT changed FROM tLog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QString path = MakeFile("repeat.db");
        Connect(path);
        ASSERT_TRUE(Write("before")); // prepares the insert
        ASSERT_TRUE(db.Execute(c.setup).ok());
        db.BeginSlices({1000, 1h});
        ASSERT_TRUE(db.Execute("UPDATE tCounter SET x = x + 1").ok());
        const QString seen = c.write();
        EXPECT_EQ(Committed(path, "SELECT x FROM tCounter"), QStringList{"1"});
        EXPECT_FALSE(Write("undo"));
        EXPECT_TRUE(db.EndSlices().ok());
        EXPECT_EQ(db.LostWrites(), 0u);
        EXPECT_EQ(Committed(path, c.stored), QStringList{seen});
        db.Close();
        QFile::remove(path);
    }
}
