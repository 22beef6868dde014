// Write slices: writes through App grouped into transactions, and what a failure inside one keeps.
#include "core/WriteSlices.h"
#include "platform/widgets/ToolkitDialogs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/QtPrinting.h"

#include <chrono>
#include <functional>
#include <limits>
#include <QDialog>

using namespace std::chrono_literals;

// Runs writes through the app under a WriteSlices scope and checks, over a second connection to
// the same database file, which of them are committed at a given moment. SQLite shows that
// connection only committed rows, so a name missing from Committed() is still inside the open
// slice or undone. A slice commits when a limit is reached, when its scope ends, and before a
// failure is reported, a modal dialog opens or an explicit transaction begins. If the database
// undoes or refuses a slice, its writes are made once more, and LostWrites() counts those that
// could not be kept.
class WriteSlicesTest : public AppFixture {
protected:
    WriteSlicesTest() : AppFixture(Start::Opened) {}

    void SetUp() override {
        AppFixture::SetUp();
        other.SetFile(App::DatabasePath());
        ASSERT_TRUE(other.Connect(10).ok());
    }
    void TearDown() override {
        // Closed first, so that no second connection is open on the file while the base fixture
        // tears down.
        other.Close();
        AppFixture::TearDown();
    }
    // Returns false when the insert fails, and also when the insert succeeds but the commit it
    // makes due fails.
    bool Write(const QString& name) {
        return app->SPTExecute("INSERT INTO tRegisterDomains (cDomainName) VALUES (?)", {name});
    }
    // The names a second connection sees: what has been committed.
    QStringList Committed() {
        QStringList names;
        auto result = other.Select("SELECT cDomainName FROM tRegisterDomains ORDER BY ID");
        // The loop refers to the record set held by result, so result has to outlive it. Columns
        // count from 1, and an empty table gives an empty list.
        for (RecordSet& records = *result.records; !records.AtEnd(); records.MoveNext())
            names << records.Text(1);
        return names;
    }

    Database other;
};

TEST_F(WriteSlicesTest, WritesAreCommittedOncePerSliceAndAtTheEnd) {
    const struct {
        WriteSliceLimits limits;
        // Entry i is the number of rows the second connection sees straight after write i + 1,
        // while the slice is still alive.
        QList<qsizetype> committedAfterEachWrite;
    } cases[] = {
        {{3, 1h}, {0, 0, 3, 3}},
        {{1000, 0ms}, {1, 2, 3, 4}}, // a slice open for its time commits at its next write
    };
    // With a limit of 3, a.com and b.com stay invisible (0, 0), c.com commits all three, and d.com
    // waits in a new slice (still 3) until the scope ends. With 0ms the time is up at each write,
    // so each one commits.
    for (const auto& c : cases) {
        // Runs outside any slice, so the second connection starts each case from an empty table.
        ASSERT_TRUE(app->SPTExecute("DELETE FROM tRegisterDomains"));
        QList<qsizetype> committed;
        {
            const WriteSlices slices(*app, c.limits);
            for (const char* name : {"a.com", "b.com", "c.com", "d.com"}) {
                ASSERT_TRUE(Write(name));
                committed << Committed().size();
            }
        }
        EXPECT_EQ(committed, c.committedAfterEachWrite);
        EXPECT_EQ(Committed(), (QStringList{"a.com", "b.com", "c.com", "d.com"}));
    }
    EXPECT_TRUE(dialogs.Requests().empty());
}

// A failure commits what the slice holds before it is reported, undoes only the failed call, and
// the writes after it gather in a new slice.
TEST_F(WriteSlicesTest, AFailureInsideASliceKeepsTheWritesBeforeIt) {
    // TEMP triggers exist only on the app's connection. RAISE(ABORT) undoes the one statement and
    // leaves the transaction open; RAISE(ROLLBACK) ends the whole transaction, including the
    // writes made before it.
    ASSERT_TRUE(
        app->oDB
            ->Execute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.tRegisterDomains "
                      "WHEN NEW.cDomainName = 'abort.com' BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                      "CREATE TEMP TRIGGER undoAll BEFORE INSERT ON main.tRegisterDomains "
                      "WHEN NEW.cDomainName = 'rollback.com' BEGIN SELECT RAISE(ROLLBACK, 'undone'); END")
            .ok());
    const struct {
        const char* title;
        std::function<bool(App&)> failing;
        QString message;
        // Names expected to be committed both while the message is shown and after the failing
        // call has returned.
        QStringList kept;
    } cases[] = {
        {"statement",
         [](App& a) {
             return a.SPTExecute("INSERT INTO tRegisterDomains (cDomainName) VALUES (?)", {"abort.com"});
         },
         "refused",
         {"a.com", "b.com", "c.com"}},
        {"text of two statements",
         [](App& a) {
             // The first statement succeeds before the second fails. Since half.com is not among
             // the kept names, the call is undone as a whole.
             return a.SPTExecute("INSERT INTO tRegisterDomains (cDomainName) VALUES ('half.com'); "
                                 "INSERT INTO tNoSuchTable VALUES (1);");
         },
         "no such table: tNoSuchTable",
         {"a.com", "b.com", "c.com"}},
        {"query",
         [](App& a) { return a.SPTSelect("SELECT * FROM tNoSuchTable") != nullptr; },
         "no such table: tNoSuchTable",
         {"a.com", "b.com", "c.com"}},
        {"statement that undoes the transaction",
         [](App& a) {
             // The rollback takes the uncommitted c.com with it, so c.com can be among the kept
             // names only if it is written again.
             return a.SPTExecute("INSERT INTO tRegisterDomains (cDomainName) VALUES (?)", {"rollback.com"});
         },
         "undone",
         {"a.com", "b.com", "c.com"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(app->SPTExecute("DELETE FROM tRegisterDomains"));
        QStringList messages;
        QStringList committedAtMessage;
        // Reads the committed names at the moment the message appears; a check after the call
        // could not tell whether the commit came before the report.
        platform::SetDialogResponder([&](const platform::DialogRequest& request) {
            messages << request.text;
            committedAtMessage = Committed();
            return 0;
        });
        {
            // With a limit of 2, b.com commits the first slice and c.com is alone in the next one
            // when the failing call runs.
            const WriteSlices slices(*app, {2, 1h});
            for (const char* name : {"a.com", "b.com", "c.com"})
                ASSERT_TRUE(Write(name));
            EXPECT_FALSE(c.failing(*app));
            EXPECT_EQ(Committed(), c.kept);
            // One write does not reach the limit of 2, so the end of the scope has to commit it.
            ASSERT_TRUE(Write("after.com"));
        }
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(committedAtMessage, c.kept);
        EXPECT_EQ(Committed(), c.kept + QStringList{"after.com"});
        // Writing c.com again after the rollback counts as keeping it, not as losing it.
        EXPECT_EQ(app->oDB->LostWrites(), 0u);
    }
}

// A slice written again binds every value as it was bound the first time: its kind, its number,
// its text to the last byte.
TEST_F(WriteSlicesTest, ASliceWrittenAgainStoresTheSameValues) {
    // Column v has no declared type, so SQLite applies no affinity and typeof() shows the kind
    // each value was bound as.
    ASSERT_TRUE(app->oDB
                    ->Execute("CREATE TABLE tValueKinds (v);"
                              "CREATE TEMP TRIGGER undoKinds BEFORE INSERT ON main.tValueKinds "
                              "WHEN NEW.v = 'undo' BEGIN SELECT RAISE(ROLLBACK, 'undone'); END")
                    .ok());
    // Includes values that a careless second binding would change: a number above the signed
    // 64-bit range, one that needs more than 32 bits, a character outside the basic plane, a
    // leading byte-order mark, and bytes next to text.
    const QVariantList values{QVariant(),
                              true,
                              42,
                              QVariant::fromValue(std::numeric_limits<qulonglong>::max()),
                              qlonglong(-1) << 40,
                              2.5,
                              QString(),
                              "plain",
                              QString::fromUtf8("gr\xC3\xBCn \xF0\x9F\x91\x9F"),
                              QString(QChar(0xFEFF)) + "after a byte-order mark",
                              QByteArray("bytes")};
    // A failed ASSERT_TRUE leaves only the lambda, not the test; the comparisons of the stored
    // rows then show the missing ones.
    const auto writeAll = [&] {
        for (const QVariant& value : values)
            ASSERT_TRUE(app->SPTExecute("INSERT INTO tValueKinds (v) VALUES (?)", {value}));
    };
    const auto stored = [&] {
        QStringList rows;
        // Gives the kind and the bytes of each value, so 42 reads as integer X'3432'. quote()
        // turns NULL into text; without it the concatenation would make the whole row NULL.
        auto result = other.Select("SELECT typeof(v) || ' ' || quote(CAST(v AS BLOB)) FROM tValueKinds "
                                   "ORDER BY rowid");
        for (RecordSet& records = *result.records; !records.AtEnd(); records.MoveNext())
            rows << records.Text(1);
        return rows;
    };
    // The reference: written without a slice, so each value is bound just once.
    writeAll();
    const QStringList once = stored();
    ASSERT_EQ(once.size(), values.size());
    ASSERT_TRUE(app->SPTExecute("DELETE FROM tValueKinds"));
    {
        // Neither limit is reached by the eleven values, so all of them are uncommitted when
        // 'undo' rolls the transaction back.
        const WriteSlices slices(*app, {1000, 1h});
        writeAll();
        EXPECT_FALSE(app->SPTExecute("INSERT INTO tValueKinds (v) VALUES ('undo')"));
    }
    EXPECT_EQ(dialogs.Texts(), QStringList{"undone"});
    EXPECT_EQ(stored(), once);
    EXPECT_EQ(app->oDB->LostWrites(), 0u);
}

// A slice whose commit fails, at its end or at the commit a write makes due, is written once
// more; the writes before the one the database still refuses are kept, that one and the writes
// after it are counted as lost, never as written.
TEST_F(WriteSlicesTest, ASliceTheDatabaseCannotKeepIsCountedAsLost) {
    // A row that breaks a deferred foreign key makes every commit of its transaction fail.
    ASSERT_TRUE(app->SPTExecute("PRAGMA foreign_keys = ON"));
    // A deferred key is checked at COMMIT, not at the insert. The parent table stays empty, so no
    // child row can ever satisfy it.
    ASSERT_TRUE(app->SPTExecute("CREATE TEMP TABLE parent (id INTEGER PRIMARY KEY); "
                                "CREATE TEMP TABLE child (p REFERENCES parent (id) DEFERRABLE INITIALLY "
                                "DEFERRED);"));
    // Succeeds inside an open slice, because the broken key comes to light only when the
    // transaction commits.
    const auto breakForeignKey = [this] { return app->SPTExecute("INSERT INTO temp.child VALUES (5)"); };
    const struct {
        const char* title;
        WriteSliceLimits limits;
        bool lastWriteSucceeds;
        std::uint64_t lost; // the last write is reported as failed, not lost
    } cases[] = {
        {"commit at the end", {1000, 1h}, true, 3},
        {"commit made due by the last write", {4, 1h}, false, 2},
    };
    // In the first case all four writes succeed and the commit at the end fails: a.com is kept,
    // while the child row, b.com and c.com are lost, 3 in all. In the second, c.com is the fourth
    // write and makes the commit due, so it returns false itself and only the child row and b.com
    // count, 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(app->SPTExecute("DELETE FROM tRegisterDomains"));
        dialogs.Clear();
        // LostWrites() is a running total, so each case compares it with its value beforehand.
        const std::uint64_t lostBefore = app->oDB->LostWrites();
        {
            const WriteSlices slices(*app, c.limits);
            ASSERT_TRUE(Write("a.com"));
            ASSERT_TRUE(breakForeignKey());
            ASSERT_TRUE(Write("b.com"));
            EXPECT_EQ(Write("c.com"), c.lastWriteSucceeds);
        }
        EXPECT_EQ(Committed(), QStringList{"a.com"});
        EXPECT_EQ(app->oDB->LostWrites() - lostBefore, c.lost);
        EXPECT_FALSE(app->oDB->InTransaction());
        EXPECT_EQ(dialogs.Texts(), QStringList{"FOREIGN KEY constraint failed"});
    }
    // A write after the failures commits at once, so no slice or transaction is left behind on the
    // app's connection.
    ASSERT_TRUE(Write("later.com"));
    EXPECT_EQ(Committed(), (QStringList{"a.com", "later.com"}));
}

// Whatever opens modally (an alert, a question, a dialog of the program, a file chooser) finds
// the slice's writes committed, and the writes after it gather in a new slice.
TEST_F(WriteSlicesTest, EveryModalDialogFirstCommitsTheOpenSlice) {
    QStringList committedWhenOpened;
    // Three hooks are needed because alerts and questions, QDialogs run modally and file choosers
    // each reach a different one. Each records what is committed at the moment of opening.
    platform::SetDialogResponder([&](const platform::DialogRequest&) {
        committedWhenOpened = Committed();
        return 0;
    });
    platform::SetModalResponder([&](QDialog&) { committedWhenOpened = Committed(); });
    platform::SetFileChooser([&](const QString&) {
        committedWhenOpened = Committed();
        return QString();
    });
    const struct {
        const char* title;
        std::function<void()> open;
    } cases[] = {
        {"alert", [] { platform::Alert("note"); }},
        {"question", [] { platform::AskQuestion("sure?", "title", platform::QuestionButtons::YesNo); }},
        {"dialog",
         [] {
             QDialog dialog;
             platform::RunModal(dialog);
         }},
        {"file chooser", [] { platform::ChooseFileToOpen("Text files (*.txt)"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(app->SPTExecute("DELETE FROM tRegisterDomains"));
        // Cleared so that the a.com recorded by the case before cannot satisfy this one.
        committedWhenOpened.clear();
        {
            const WriteSlices slices(*app, {1000, 1h});
            ASSERT_TRUE(Write("a.com"));
            c.open();
            EXPECT_EQ(committedWhenOpened, QStringList{"a.com"});
            // Still invisible to the second connection on the next line, which shows that the
            // slice goes on gathering after the dialog instead of committing each write.
            ASSERT_TRUE(Write("b.com"));
            EXPECT_EQ(Committed(), QStringList{"a.com"});
        }
        EXPECT_EQ(Committed(), (QStringList{"a.com", "b.com"}));
    }
    // Both lambdas refer to a local of this test, so they are removed before it goes out of scope.
    platform::SetModalResponder({});
    platform::SetFileChooser({});
}

// SQLite does not nest transactions, so BeginTransaction has to commit slice.com first. The
// rollback then undoes undone.com alone, which is checked while the slice scope is still alive.
TEST_F(WriteSlicesTest, AnExplicitTransactionFirstCommitsTheOpenSlice) {
    const WriteSlices slices(*app, {1000, 1h});
    ASSERT_TRUE(Write("slice.com"));
    ASSERT_TRUE(app->oDB->BeginTransaction().ok());
    ASSERT_TRUE(Write("undone.com"));
    app->oDB->Rollback();
    EXPECT_EQ(Committed(), QStringList{"slice.com"});
}
