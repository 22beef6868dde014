// The names view of the current list: load, ticks, sort and clear.
#include "core/RecordPages.h"
#include "core/RecordSet.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/QtPrinting.h"

#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>
#include <vector>

class DomainNamesViewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (ID, cListName, cListKeyword) VALUES "
                                    "(1, 'shoes Default ', 'shoes'), (2, 'boots Default ', 'boots')"));
        ASSERT_TRUE(app->SPTExecute(
            "INSERT INTO tDomainNames (ID, DomainListID, cDomainName, lSelected, nComStatus, nOrgStatus) "
            "VALUES "
            "(1, 1, 'shoes', 1, 2, 3), (2, 1, 'cheapshoes', 0, 3, 2), (3, 1, 'shoesstore', 1, NULL, 4), "
            "(4, 2, 'boots', 1, 2, 2)"));
        window.domainListID = 1;
    }
    // List 3: 2,000 ticked names n0000 to n1999, their rows not in name order, .com codes 0 to 2.
    void AddLongList() {
        ASSERT_TRUE(
            app->SPTExecute("INSERT INTO tDomainLists (ID, cListName, cListKeyword) VALUES (3, 'n', 'n')"));
        ASSERT_TRUE(
            app->SPTExecute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) "
                            "INSERT INTO tDomainNames (ID, DomainListID, cDomainName, lSelected, nComStatus) "
                            "SELECT 100 + i, 3, printf('n%04d', (i * 7) % 2000), 1, i % 3 FROM n"));
        window.domainListID = 3;
    }
    // The rows from..to as the view's pages hold them: name, .com code and tick.
    QStringList PagedRows(int from, int to) {
        QStringList rows;
        const std::shared_ptr<RecordPages> pages = window.names.DataPages();
        for (int y = from; y <= to; ++y) {
            const std::shared_ptr<RecordSet> row = pages ? pages->At(y) : nullptr;
            rows << (row ? row->Text(1) + '|' + row->Text(2) + '|' + row->Text(11) : QStringLiteral("-"));
        }
        return rows;
    }
    QStringList Names() {
        QStringList names;
        for (const QString& row : FakeEngineWindow::Rows(window.names, 1))
            names << row;
        return names;
    }
};

TEST_F(DomainNamesViewTest, LoadShowsTheCurrentListAndItsKeyword) {
    engine.LoadDomainNames();
    EXPECT_EQ(Names(), (QStringList{"cheapshoes", "shoes", "shoesstore"})); // by the first field
    EXPECT_EQ(window.keyword, "shoes");
    EXPECT_EQ(window.countDomainNames, 3);
    // Grid rows count from 1, so row 2 is "shoes". Its item data is the record's ID, cell 1 holds
    // the tick, and cells 2 and 3 the .com and .org status.
    const plugin::DataGridRow second = window.names.Row(2);
    EXPECT_EQ(second.ItemData().toString(), "1");
    EXPECT_TRUE(second.Cell(1).Checked());
    EXPECT_EQ(second.CellText(2), "2");
    EXPECT_EQ(second.CellText(3), "3");
    EXPECT_FALSE(window.names.Row(1).Cell(1).Checked());
}

TEST_F(DomainNamesViewTest, TheThreeCasesOfTheCurrentList) {
    window.keyword = "typed";
    window.domainListID = -1;
    engine.LoadDomainNames();
    EXPECT_EQ(window.keyword, "");
    EXPECT_EQ(window.countDomainNames, 0);

    window.domainListID = 0; // the first list in keyword order becomes current
    engine.LoadDomainNames();
    EXPECT_EQ(window.domainListID, 2);
    EXPECT_EQ(window.keyword, "boots");
    EXPECT_EQ(Names(), QStringList{"boots"});

    window.domainListID = 9; // a removed list
    engine.LoadDomainNames();
    EXPECT_EQ(window.keyword, "");
    EXPECT_EQ(window.countDomainNames, 0);

    // With no list left, an ID of 0 finds no first list: the ID stays 0 and the keyword is not
    // touched, whereas -1 and 9 above empty it.
    ASSERT_TRUE(app->SPTExecute("DELETE FROM tDomainLists"));
    window.keyword = "kept";
    window.domainListID = 0;
    engine.LoadDomainNames();
    EXPECT_EQ(window.domainListID, 0);
    EXPECT_EQ(window.keyword, "kept");
}

TEST_F(DomainNamesViewTest, ShowSelectedOnlyAndTickingAll) {
    window.showSelectedOnly = true;
    engine.LoadDomainNames();
    EXPECT_EQ(Names(), (QStringList{"shoes", "shoesstore"}));
    engine.DomainNamesUnselectAll();
    EXPECT_EQ(window.countDomainNames, 0);
    // All names of the list are ticked, not just the rows in view: the filter has left the grid
    // empty at this point, and "cheapshoes" was not ticked to begin with.
    engine.DomainNamesSelectAll();
    EXPECT_EQ(Names(), (QStringList{"cheapshoes", "shoes", "shoesstore"}));
    EXPECT_EQ(Column("SELECT lSelected FROM tDomainNames WHERE DomainListID = 2"), QStringList{"1"});
}

TEST_F(DomainNamesViewTest, SwitchStoresOneTickWithoutReloading) {
    engine.LoadDomainNames();
    window.names.MakeRowStatic(1);
    engine.DomainNamesSwitchSelect(1, true); // "cheapshoes"
    // Rows 0 and 99 do not exist in a grid of three; had either call stored its false, one of the
    // four ticks below would be 0.
    engine.DomainNamesSwitchSelect(0, false);
    engine.DomainNamesSwitchSelect(99, false);
    EXPECT_EQ(Column("SELECT lSelected FROM tDomainNames ORDER BY ID"), (QStringList{"1", "1", "1", "1"}));
    EXPECT_FALSE(window.names.Row(1).Cell(1).Checked()); // the grid's own tick is the window's business
}

TEST_F(DomainNamesViewTest, SortingByHeaderFlipsOnTheSameColumn) {
    // The clicks build on each other: each starts from the column and direction the one before
    // left, and a new column keeps the direction. With .com descending the values run 3, 2, NULL,
    // which gives "cheapshoes", "shoes", "shoesstore"; .org descending runs 4, 3, 2 and gives the
    // reverse.
    const struct {
        int header;
        QStringList names;
    } clicks[] = {
        {1, {"cheapshoes", "shoes", "shoesstore"}},  // "1" was stored: no flip yet
        {1, {"shoesstore", "shoes", "cheapshoes"}},  // DESC
        {2, {"cheapshoes", "shoes", "shoesstore"}},  // by .com, still DESC
        {3, {"shoesstore", "shoes", "cheapshoes"}},  // by .org, DESC
        {12, {"shoesstore", "shoes", "cheapshoes"}}, // other columns sort by name, DESC
    };
    engine.LoadDomainNames();
    EXPECT_EQ(app->GetSetting("DomainNames.Order", "?"), "1");
    for (const auto& click : clicks) {
        engine.DomainNamesSortOrder(click.header);
        EXPECT_EQ(Names(), click.names) << click.header;
    }
    // The order is kept as text in the settings, so a load can meet anything there. A text that is
    // no known order must still give the three names and must not run as SQL.
    ASSERT_TRUE(app->SaveSetting("DomainNames.Order", "cDomainName) ; DROP TABLE tDomainNames; --"));
    engine.LoadDomainNames();
    EXPECT_EQ(window.countDomainNames, 3);
}

TEST_F(DomainNamesViewTest, ClearAsksAndDeletesOnlyThisListsNames) {
    dialogs.Answer("No");
    engine.ClearDomainNamesList();
    EXPECT_EQ(Count("tDomainNames"), 4);
    dialogs.Answer("Yes");
    engine.ClearDomainNamesList();
    ASSERT_EQ(dialogs.Requests().size(), 2u);
    EXPECT_EQ(dialogs.Requests()[0].text,
              "Are you sure that you would like to clear the list of domain names?");
    EXPECT_EQ(dialogs.Requests()[0].title, "Confirm clear list");
    EXPECT_EQ(dialogs.Requests()[0].buttons, (QStringList{"Yes", "No"}));
    EXPECT_EQ(DialogRecorder::EscapeCaption(dialogs.Requests()[0]), "No");
    EXPECT_EQ(Column("SELECT cDomainName FROM tDomainNames"), QStringList{"boots"});
    EXPECT_EQ(window.countDomainNames, 0);
    EXPECT_EQ(Count("tDomainLists"), 2);
}

TEST_F(DomainNamesViewTest, ScrollPositionSurvivesAReload) {
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainNames (DomainListID, cDomainName) VALUES (1, ?)",
                                    {QStringLiteral("name%1").arg(i, 3, 10, QChar('0'))}));
    engine.LoadDomainNames();
    window.names.SetVScrollValue(50);
    // The value is read back because the grid, not the test, decides what a request for 50
    // becomes.
    const int before = window.names.VScrollValue();
    engine.LoadDomainNames();
    EXPECT_EQ(window.names.VScrollValue(), before);
}

TEST_F(DomainNamesViewTest, FailedQueryKeepsTheViewAndSaysSo) {
    engine.LoadDomainNames();
    ASSERT_TRUE(app->SPTExecute("ALTER TABLE tDomainNames RENAME TO tGone"));
    dialogs.Clear();
    engine.LoadDomainNames();
    ASSERT_EQ(dialogs.Requests().size(), 2u);
    EXPECT_EQ(dialogs.Texts()[1], "ERROR 501: Could not retrieve the records from the Domain Names table.");
    EXPECT_EQ(window.countDomainNames, 3);
    EXPECT_EQ(window.names.Rows(), 3);
}

// Pages of a sort with many equal values join without a gap or a row twice: rows of one value
// follow their IDs in the direction of the sort.
TEST_F(DomainNamesViewTest, EqualSortValuesKeepTheirOrderAcrossPages) {
    // The 200 names are all "same", with IDs 10 to 209; i % 2 + 2 gives even IDs the .com status 2
    // and odd IDs 3.
    ASSERT_TRUE(
        app->SPTExecute("WITH RECURSIVE n(i) AS (SELECT 10 UNION ALL SELECT i + 1 FROM n WHERE i < 209) "
                        "INSERT INTO tDomainNames (ID, DomainListID, cDomainName, nComStatus) "
                        "SELECT i, 1, 'same', i % 2 + 2 FROM n"));
    engine.DomainNamesSortOrder(2); // by .com
    engine.DomainNamesSortOrder(2); // descending: 3 (odd IDs), 2 (even IDs), then none
    std::vector<qint64> expected;
    // These are the 100 odd IDs, highest first. "cheapshoes" also has status 3 and follows them,
    // as its ID 2 is the lowest of that group.
    for (int id = 209; id >= 11; id -= 2)
        expected.push_back(id);
    expected.push_back(2); // cheapshoes: 3
    for (int id = 208; id >= 10; id -= 2)
        expected.push_back(id);
    expected.push_back(1); // shoes: 2
    // SQLite takes NULL as smaller than any number, so a descending sort puts the name without a
    // status last.
    expected.push_back(3); // shoesstore: none
    auto shown = [this] {
        std::vector<qint64> ids;
        for (int y = 1; y <= window.names.Rows(); ++y)
            ids.push_back(window.names.Row(y).ItemData().toLongLong());
        return ids;
    };
    EXPECT_EQ(shown(), expected);
    // The same order when the list is only a small part of the table, read through the index.
    ASSERT_TRUE(app->SPTExecute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
        "INSERT INTO tDomainNames (DomainListID, cDomainName) SELECT 2, 'other' || i FROM n"));
    // List 1 is now 203 of 2204 names. No header is clicked, so the load takes the stored order,
    // .com descending.
    engine.LoadDomainNames();
    EXPECT_EQ(shown(), expected);
}

// The count of a view shown again is kept only while no name has changed.
TEST_F(DomainNamesViewTest, TheCountFollowsEveryChangeOfTheNames) {
    window.showSelectedOnly = true;
    engine.LoadDomainNames();
    ASSERT_EQ(Names(), (QStringList{"shoes", "shoesstore"}));
    window.names.MakeRowStatic(1);
    // The tick goes to the table while the grid still shows two rows, so the count of 2 is out of
    // date from here on. The sort that follows must count again and find 1.
    engine.DomainNamesSwitchSelect(1, false); // "shoes"
    engine.DomainNamesSortOrder(1);
    EXPECT_EQ(window.countDomainNames, 1);
    EXPECT_EQ(Names(), QStringList{"shoesstore"});
    ASSERT_TRUE(app->SPTExecute("UPDATE tDomainNames SET lSelected = 1"));
    engine.LoadDomainNames();
    EXPECT_EQ(window.countDomainNames, 3);
}

// Between two loads the view shows one list: a row changed after the load (a tick taken off
// while only ticked names show, a code written by a check that moves it in the .com order)
// keeps its place and shows what is stored, also once its page has been read again; the rows
// around it keep theirs. The next load puts it where it now belongs.
TEST_F(DomainNamesViewTest, ARowKeepsItsPlaceUntilTheNextLoad) {
    AddLongList();
    window.showSelectedOnly = true;
    enum class Change { Untick, Check };
    const struct {
        Change change;
        int header;      // 0 keeps the order by name
        QString changed; // n0001's row as stored after the change
        int countAfter;
        int placeAfter; // n0001's row after the next load; 0 when it is not shown
    } cases[] = {
        {Change::Untick, 0, "n0001|0|0", 1999, 0},   // while only ticked names show
        {Change::Check, 2, "n0001|3|1", 2000, 2000}, // a check's code, in the .com order
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(app->SPTExecute("UPDATE tDomainNames SET lSelected = 1, nComStatus = (ID - 100) % 3"));
        ASSERT_TRUE(app->SaveSetting("DomainNames.Order", "1"));
        if (c.header > 0)
            engine.DomainNamesSortOrder(c.header);
        engine.LoadDomainNames();
        ASSERT_EQ(window.countDomainNames, 2000) << int(c.change);
        QStringList expected = PagedRows(1, 2000);
        const qsizetype changedRow = expected.indexOf(QRegularExpression("^n0001\\|.*"));
        ASSERT_GE(changedRow, 0) << int(c.change);
        if (c.change == Change::Untick) {
            ASSERT_EQ(changedRow, 1);
            window.names.MakeRowStatic(2);
            engine.DomainNamesSwitchSelect(2, false);
        } else {
            ASSERT_TRUE(
                app->SPTExecute("UPDATE tDomainNames SET nComStatus = 3 WHERE cDomainName = 'n0001'"));
        }
        expected[changedRow] = c.changed;
        PagedRows(600, 1900); // the first pages make room for these
        EXPECT_EQ(PagedRows(1, 2000), expected) << int(c.change);

        engine.LoadDomainNames();
        EXPECT_EQ(window.countDomainNames, c.countAfter) << int(c.change);
        const QStringList reloaded = PagedRows(1, c.countAfter);
        EXPECT_EQ(reloaded.indexOf(QRegularExpression("^n0001\\|.*")) + 1, c.placeAfter) << int(c.change);
        EXPECT_EQ(QSet<QString>(reloaded.begin(), reloaded.end()).size(), c.countAfter) << int(c.change);
    }
}

// A page deep in the view takes no more steps of the database than the first one, in the order
// by name and in a status order, with all names or the ticked ones only.
TEST_F(DomainNamesViewTest, ADeepPageCostsWhatTheFirstOneCosts) {
    AddLongList();
    ASSERT_TRUE(app->SPTExecute("UPDATE tDomainNames SET lSelected = ID % 2"));
    const struct {
        const char* order;
        bool selectedOnly;
    } cases[] = {{"1", false}, {"1", true}, {"nCOMStatus", false}, {"nCOMStatus", true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(app->SaveSetting("DomainNames.Order", c.order));
        window.showSelectedOnly = c.selectedOnly;
        engine.LoadDomainNames();
        const std::shared_ptr<RecordPages> pages = window.names.DataPages();
        ASSERT_TRUE(pages);
        auto stepsFor = [&](int row) {
            const std::int64_t before = app->oDB->QuerySteps();
            EXPECT_TRUE(pages->At(row)) << c.order << row;
            return app->oDB->QuerySteps() - before;
        };
        const std::int64_t top = stepsFor(RecordPages::kPageRows + 1);
        EXPECT_LE(stepsFor(pages->RecordCount() - RecordPages::kPageRows), top) << c.order << c.selectedOnly;
    }
}

// The count is read again whenever the file may hold other names: after another connection's
// insert, and after a transaction whose names were counted has been rolled back.
TEST_F(DomainNamesViewTest, TheCountFollowsTheFile) {
    engine.LoadDomainNames();
    ASSERT_EQ(window.countDomainNames, 3);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(App::DatabasePath().toUtf8().constData(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other,
                           "INSERT INTO tDomainNames (DomainListID, cDomainName) VALUES (1, 'shoesshop')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    engine.LoadDomainNames();
    EXPECT_EQ(window.countDomainNames, 4);
    EXPECT_EQ(Names(), (QStringList{"cheapshoes", "shoes", "shoesshop", "shoesstore"}));

    ASSERT_TRUE(app->oDB->BeginTransaction().ok());
    ASSERT_TRUE(app->SPTExecute("DELETE FROM tDomainNames WHERE DomainListID = 1"));
    engine.LoadDomainNames();
    EXPECT_EQ(window.countDomainNames, 0);
    app->oDB->Rollback();
    engine.LoadDomainNames();
    EXPECT_EQ(window.countDomainNames, 4);
}

// Ticking and unticking all names reaches every name of the list and no other, in each plan: a
// list spread among other lists' names (its index), a list that fills the table (the table read
// through), a list that fills one part of it (its row-id range), also with a name added after the
// view was read, outside the range the view saw.
TEST_F(DomainNamesViewTest, TickingAllReachesEveryNameOfTheListInEachPlan) {
    const struct {
        const char* layout;
        const char* names; // list 3's names and list 4's, from IDs 100 to 5099 by i
    } cases[] = {
        {"spread", "CASE WHEN i % 100 = 0 THEN 3 ELSE 4 END"},
        {"filling", "CASE WHEN i % 100 = 0 THEN 4 ELSE 3 END"},
        {"in a range", "CASE WHEN i < 500 THEN 3 ELSE 4 END"},
    };
    ASSERT_TRUE(
        app->SPTExecute("INSERT INTO tDomainLists (ID, cListName, cListKeyword) VALUES (3, 'n', 'n')"));
    window.domainListID = 3;
    for (const auto& c : cases) {
        ASSERT_TRUE(app->SPTExecute("DELETE FROM tDomainNames WHERE ID >= 100"));
        ASSERT_TRUE(
            app->SPTExecute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                                           "WHERE i < 4999) INSERT INTO tDomainNames (ID, DomainListID, "
                                           "cDomainName, lSelected) SELECT 100 + i, %1, 'n' || i, 0 FROM n")
                                .arg(QLatin1String(c.names))));
        engine.LoadDomainNames();
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainNames (ID, DomainListID, cDomainName, lSelected) "
                                    "VALUES (5100, 3, 'late', 0)"));
        const QString ticks = "SELECT COUNT(*) FROM tDomainNames WHERE lSelected = 1 AND DomainListID = ?";
        const QStringList listRows = Column("SELECT COUNT(*) FROM tDomainNames WHERE DomainListID = 3");
        engine.DomainNamesSelectAll();
        EXPECT_EQ(Column(ticks, {3}), listRows) << c.layout;
        EXPECT_EQ(Column(ticks, {4}), QStringList{"0"}) << c.layout;
        EXPECT_EQ(window.countDomainNames, listRows.value(0).toInt()) << c.layout;
        ASSERT_TRUE(app->SPTExecute("UPDATE tDomainNames SET lSelected = 1 WHERE DomainListID = 4"));
        engine.DomainNamesUnselectAll();
        EXPECT_EQ(Column(ticks, {3}), QStringList{"0"}) << c.layout;
        EXPECT_EQ(Column(ticks, {4}), Column("SELECT COUNT(*) FROM tDomainNames WHERE DomainListID = 4"))
            << c.layout;
    }
}
