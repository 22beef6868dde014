// The names view of the current list: load, ticks, sort and clear.
#include "tests/engine/EngineFixture.h"
#include "tests/support/QtPrinting.h"

#include <vector>

// Every test starts from the same two lists and four names, with list 1 current. The IDs are fixed
// because later checks name rows by them. List 2 holds one ticked name, "boots", which work on
// list 1 must leave alone.
class DomainNamesViewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Keyword order is the reverse of ID order here, so a choice of the first list by keyword
        // can be told from one by ID.
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (ID, cListName, cListKeyword) VALUES "
                                    "(1, 'shoes Default ', 'shoes'), (2, 'boots Default ', 'boots')"));
        ASSERT_TRUE(app->SPTExecute(
            "INSERT INTO tDomainNames (ID, DomainListID, cDomainName, lSelected, nComStatus, nOrgStatus) "
            "VALUES "
            "(1, 1, 'shoes', 1, 2, 3), (2, 1, 'cheapshoes', 0, 3, 2), (3, 1, 'shoesstore', 1, NULL, 4), "
            "(4, 2, 'boots', 1, 2, 2)"));
        window.domainListID = 1;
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
