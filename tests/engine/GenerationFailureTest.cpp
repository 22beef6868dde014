// "Generate" when inserts fail: what is stored, what is asked, and what the list holds after it.
#include "core/WriteSlices.h"
#include "tests/engine/GenerationFixture.h"
#include "tests/support/QtPrinting.h"

namespace {

QString stopQuestion(const QString& problem) {
    return problem + "\n\nStop generating names? The list keeps the names stored so far.";
}

const QStringList kCatMisspellings{"cat", "at",  "ct",  "ca",  "ccat", "caat", "catt", "act", "cta",
                                   "xat", "dat", "fat", "vat", "cqt",  "cwt",  "cst",  "cxt", "czt",
                                   "car", "ca5", "ca6", "cay", "cah",  "cag",  "caf"};

} // namespace

class GenerationFailureTest : public GenerationTest {
protected:
    void RefuseInserts(const QString& condition) {
        ASSERT_TRUE(app->SPTExecute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.tDomainNames WHEN " +
                                    condition + " BEGIN SELECT RAISE(ROLLBACK, 'undone'); END"));
    }
    void TickAllMisspellings() {
        window.Tick({Option::GenMisspellings, Option::MisSPMissing, Option::MisSPDouble, Option::MisSPReverse,
                     Option::MisSPKeyboard});
    }
};

// A candidate whose insert failed is tried again when it comes once more, as a name the list
// does not hold.
TEST_F(GenerationFailureTest, AFailedInsertIsTriedAgainByTheSameCandidateLater) {
    ASSERT_TRUE(app->oDB
                    ->Execute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.tDomainNames WHEN "
                              "NEW.cDomainName = 'glas' BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .ok());
    window.Tick({Option::GenMisspellings, Option::MisSPMissing});
    Generate("glass");
    EXPECT_EQ(dialogs.Texts(), QStringList(2, stopQuestion("refused")));
    EXPECT_EQ(Names(), (QStringList{"glass", "lass", "gass", "glss"}));
}

// An insert after which the database undoes the whole transaction takes only its own candidate:
// the names written before it in the same slice are written again.
TEST_F(GenerationFailureTest, ACandidateTheDatabaseRollsBackIsTheOnlyOneMissing) {
    RefuseInserts("NEW.cDomainName = 'cta'");
    TickAllMisspellings();
    QStringList withoutCta = kCatMisspellings;
    withoutCta.removeOne("cta");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        dialogs.Clear();
        Generate("cat");
        EXPECT_EQ(Names(), withoutCta);
        EXPECT_EQ(dialogs.Texts(), QStringList{stopQuestion("undone")});
        EXPECT_EQ(FakeEngineWindow::Rows(window.names, 1).size(), withoutCta.size());
    }
}

// A failure that comes for every candidate asks once; "Stop" (Escape) ends the generation with
// what was stored, and the names view shows it.
TEST_F(GenerationFailureTest, AFailureOnEveryCandidateIsAskedOnceWhenStopped) {
    RefuseInserts("NEW.cDomainName <> 'cat'");
    AddWord("cheap", true, true);
    window.Tick({Option::GenAddOns, Option::Hyphens});
    TickAllMisspellings();
    dialogs.Answer("Stop Generating");
    Generate("cat");
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    const platform::DialogRequest& asked = dialogs.Requests().front();
    EXPECT_EQ(asked.text, stopQuestion("undone"));
    EXPECT_EQ(asked.buttons, (QStringList{"Stop Generating", "Go On"}));
    EXPECT_EQ(asked.defaultButton, 1);
    EXPECT_EQ(asked.escapeButton, 0);
    EXPECT_EQ(Names(), QStringList{"cat"});
    EXPECT_EQ(Column("SELECT cListKeyword FROM tDomainLists"), QStringList{"cat"});
    EXPECT_EQ(FakeEngineWindow::Rows(window.names, 1), QStringList{"cat"});
    EXPECT_EQ(window.progress, 0);
    EXPECT_FALSE(window.domainListAdd);
}

// Names the database lost with their slice are not held: a later candidate of the same name is
// written again, and the loss is reported after the generation.
TEST_F(GenerationFailureTest, NamesTheDatabaseLostAreNotHeld) {
    // A row that breaks a deferred foreign key makes the slice that holds it fail to commit, and
    // takes the writes after it with it. A slice that a caller holds open around the generation
    // holds the names from the keyword on.
    ASSERT_TRUE(app->SPTExecute("PRAGMA foreign_keys = ON"));
    ASSERT_TRUE(app->SPTExecute("CREATE TEMP TABLE parent (id INTEGER PRIMARY KEY); "
                                "CREATE TEMP TABLE child (p REFERENCES parent (id) DEFERRABLE INITIALLY "
                                "DEFERRED);"));
    const WriteSlices around(*app, {100000, std::chrono::hours(1)});
    window.onProgress = [&] {
        if (window.progress == 1) {
            EXPECT_TRUE(app->SPTExecute("INSERT INTO temp.child VALUES (5)"));
        } else if (window.progress == 2) { // between leaving letters out and swapping them
            EXPECT_EQ(app->SPTSelect("SELECT * FROM tNoSuchTable"), nullptr); // commits the slice
        }
    };
    window.Tick({Option::GenMisspellings, Option::MisSPMissing, Option::MisSPReverse});
    Generate("glass");
    // Swapping the two "s" gives the keyword again.
    EXPECT_EQ(Names(), (QStringList{"lgass", "galss", "glsas", "glass"}));
    EXPECT_EQ(
        dialogs.Texts(),
        (QStringList{"no such table: tNoSuchTable",
                     "5 names written earlier were lost after a database error and are not in the list."}));
}
