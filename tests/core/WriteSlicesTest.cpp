// Write slices: writes through App grouped into transactions, and what a failure inside one keeps.
#include "core/WriteSlices.h"
#include "tests/support/AppFixture.h"
#include "tests/support/QtPrinting.h"

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

class WriteSlicesTest : public AppFixture {
protected:
    WriteSlicesTest() : AppFixture(Start::Opened) {}

    void SetUp() override {
        AppFixture::SetUp();
        other.SetFile(App::DatabasePath());
        ASSERT_TRUE(other.Connect(10).ok());
    }
    void TearDown() override {
        other.Close();
        AppFixture::TearDown();
    }
    bool Write(const QString& name) {
        return app->SPTExecute("INSERT INTO tRegisterDomains (cDomainName) VALUES (?)", {name});
    }
    // The names a second connection sees: what has been committed.
    QStringList Committed() {
        QStringList names;
        auto result = other.Select("SELECT cDomainName FROM tRegisterDomains ORDER BY ID");
        for (RecordSet& records = *result.records; !records.AtEnd(); records.MoveNext())
            names << records.Text(1);
        return names;
    }

    Database other;
};

TEST_F(WriteSlicesTest, WritesAreCommittedOncePerSliceAndAtTheEnd) {
    const struct {
        WriteSliceLimits limits;
        QList<qsizetype> committedAfterEachWrite;
    } cases[] = {
        {{3, 1h}, {0, 0, 3, 3}},
        {{1000, 0ms}, {1, 2, 3, 4}}, // a slice open for its time commits at its next write
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(app->SPTExecute("DELETE FROM tRegisterDomains"));
        QList<qsizetype> committed;
        {
            const WriteSlices slices(c.limits);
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
        QStringList kept; // the database undoes the whole open slice on a ROLLBACK
    } cases[] = {
        {"statement",
         [](App& a) {
             return a.SPTExecute("INSERT INTO tRegisterDomains (cDomainName) VALUES (?)", {"abort.com"});
         },
         "refused",
         {"a.com", "b.com", "c.com"}},
        {"text of two statements",
         [](App& a) {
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
             return a.SPTExecute("INSERT INTO tRegisterDomains (cDomainName) VALUES (?)", {"rollback.com"});
         },
         "undone",
         {"a.com", "b.com"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(app->SPTExecute("DELETE FROM tRegisterDomains"));
        QStringList messages;
        QStringList committedAtMessage;
        platform::SetDialogResponder([&](const platform::DialogRequest& request) {
            messages << request.text;
            committedAtMessage = Committed();
            return 0;
        });
        {
            const WriteSlices slices({2, 1h});
            for (const char* name : {"a.com", "b.com", "c.com"})
                ASSERT_TRUE(Write(name));
            EXPECT_FALSE(c.failing(*app));
            EXPECT_EQ(Committed(), c.kept);
            ASSERT_TRUE(Write("after.com"));
        }
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(committedAtMessage, c.kept);
        EXPECT_EQ(Committed(), c.kept + QStringList{"after.com"});
    }
}

TEST_F(WriteSlicesTest, AnExplicitTransactionFirstCommitsTheOpenSlice) {
    const WriteSlices slices({1000, 1h});
    ASSERT_TRUE(Write("slice.com"));
    ASSERT_TRUE(app->oDB->BeginTransaction().ok());
    ASSERT_TRUE(Write("undone.com"));
    app->oDB->Rollback();
    EXPECT_EQ(Committed(), QStringList{"slice.com"});
}
