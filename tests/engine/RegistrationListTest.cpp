// The registration list view: load, clipboard, ticks, sort, clear and "Add All".
#include "tests/engine/EngineFixture.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/QtPrinting.h"

class RegistrationListTest : public EngineFixture {
protected:
    // The base set-up comes first, as the insert goes through app. The rows are chosen so that
    // name order is the reverse of date order, and neither a row's place by name nor its ID can
    // stand in for the other: "shoes.com" has ID 1 but comes third.
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(app->SPTExecute(
            "INSERT INTO tRegisterDomains (ID, cDomainName, lSelected, tAdded) VALUES "
            "(1, 'shoes.com', 1, '2026-12-01 10:00:00'), (2, 'boots.net', 0, '2026-12-03 10:00:00'), "
            "(3, 'hats.org', 1, '2026-12-02 10:00:00')"));
    }
    // Gives each row as one string, the name and the date joined by a bar, so one comparison
    // covers both content and order.
    QStringList Shown() { return FakeEngineWindow::Rows(window.registered, 2); }

    DesktopRecorder desktop;
};

TEST_F(RegistrationListTest, LoadShowsTheListAndPutsItOnTheClipboard) {
    engine.LoadRegisterDomains();
    EXPECT_EQ(Shown(), (QStringList{"boots.net|2026-12-03 10:00:00", "hats.org|2026-12-02 10:00:00",
                                    "shoes.com|2026-12-01 10:00:00"}));
    EXPECT_EQ(desktop.clipboard, "boots.net\rhats.org\rshoes.com\r");
    // Row 3 carries "1", the ID of "shoes.com", and not its row number.
    EXPECT_EQ(window.registered.Row(3).ItemData().toString(), "1");
    EXPECT_TRUE(window.registered.Row(3).Cell(1).Checked());
    EXPECT_FALSE(window.registered.Row(1).Cell(1).Checked());
}

TEST_F(RegistrationListTest, ShowSelectedOnlyHoldsForOneLoad) {
    engine.RegShowSelected();
    // The two names with lSelected 1 are listed. The flag is cleared by the load that uses it,
    // which is why the plain load below shows all three again.
    EXPECT_EQ(desktop.clipboard, "hats.org\rshoes.com\r");
    EXPECT_FALSE(window.regShowSelectedOnly);
    engine.LoadRegisterDomains();
    EXPECT_EQ(window.registered.Rows(), 3);
}

TEST_F(RegistrationListTest, TicksAllNoneAndOne) {
    engine.RegSelectAll();
    EXPECT_EQ(Column("SELECT SUM(lSelected) FROM tRegisterDomains"), QStringList{"3"});
    engine.RegUnSelectAll();
    EXPECT_EQ(Column("SELECT SUM(lSelected) FROM tRegisterDomains"), QStringList{"0"});
    // The first argument is a row of the list, not an ID: row 2 by name is "hats.org", while ID 2
    // is "boots.net".
    engine.RegSwitchSelect(2, true); // "hats.org"
    // Rows 0 and 4 lie just outside the three-row list, and ticking them must leave the table as
    // it is.
    engine.RegSwitchSelect(0, true);
    engine.RegSwitchSelect(4, true);
    EXPECT_EQ(Column("SELECT cDomainName FROM tRegisterDomains WHERE lSelected = 1"),
              QStringList{"hats.org"});
}

TEST_F(RegistrationListTest, SortByHeader) {
    const struct {
        int header;
        QString clipboard;
    } clicks[] = {
        {1, "shoes.com\rhats.org\rboots.net\r"}, // same column: DESC
        {2, "boots.net\rhats.org\rshoes.com\r"}, // by date, still DESC
        {2, "shoes.com\rhats.org\rboots.net\r"}, // by date ascending
        {5, "boots.net\rhats.org\rshoes.com\r"}, // another column sorts by name
    };
    // The clicks build on each other, so their order matters. The list starts by name ascending; a
    // click on the current column flips the direction, and a click on another one keeps it. Header
    // 5 therefore sorts by name in the ascending direction left by the click before.
    for (const auto& click : clicks) {
        engine.RegSortOrder(click.header);
        EXPECT_EQ(desktop.clipboard, click.clipboard) << click.header;
    }
}

TEST_F(RegistrationListTest, ClearAsksThenEmptiesTheListAndResetsCodes) {
    // A code of 4 goes back to 2 when the list is cleared, and other codes stay: "shoes" goes from
    // 4 and 4 to "22", "boots" from 4 and 3 to "23".
    ASSERT_TRUE(app->SPTExecute(
        "INSERT INTO tDomainNames (DomainListID, cDomainName, nComStatus, nMobiStatus) VALUES "
        "(1, 'shoes', 4, 4), (2, 'boots', 4, 3)"));
    // None of these answers may delete a row. Each call asks once, hence three requests.
    for (const char* answer : {"No", "Cancel", ""}) {
        dialogs.Answer(answer);
        engine.RegClearList();
    }
    EXPECT_EQ(Count("tRegisterDomains"), 3);
    ASSERT_EQ(dialogs.Requests().size(), 3u);
    EXPECT_EQ(dialogs.Requests()[0].buttons, (QStringList{"Yes", "No", "Cancel"}));
    EXPECT_EQ(DialogRecorder::EscapeCaption(dialogs.Requests()[0]), "Cancel");

    dialogs.Answer("Yes");
    engine.RegClearList();
    EXPECT_EQ(Count("tRegisterDomains"), 0);
    EXPECT_EQ(Column("SELECT nComStatus || nMobiStatus FROM tDomainNames ORDER BY ID"),
              (QStringList{"22", "23"}));
    EXPECT_EQ(desktop.clipboard, "");
}

TEST_F(RegistrationListTest, FailedClearKeepsTheCodes) {
    ASSERT_TRUE(app->SPTExecute(
        "INSERT INTO tDomainNames (DomainListID, cDomainName, nComStatus) VALUES (1, 'shoes', 4)"));
    // The trigger aborts each delete on the table, so the clear fails after the user has agreed.
    // The rows remain, so the code 4 that marks "shoes" has to remain too.
    ASSERT_TRUE(app->SPTExecute(
        "CREATE TRIGGER refuse BEFORE DELETE ON tRegisterDomains BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    dialogs.Answer("Yes");
    engine.RegClearList();
    EXPECT_EQ(Count("tRegisterDomains"), 3);
    EXPECT_EQ(Column("SELECT nComStatus FROM tDomainNames"), QStringList{"4"});
}

TEST_F(RegistrationListTest, AddAllMovesEveryAvailableDomainAndShowsItsProgress) {
    // Only codes of 2 in list 1 are taken up: com and org of "shoes", org and mobi of "cheap". The
    // 1 and the 3 are left alone, the tick in lSelected makes no difference, and "other" belongs
    // to list 2 and keeps "222".
    ASSERT_TRUE(app->SPTExecute(
        "INSERT INTO tDomainNames (DomainListID, cDomainName, lSelected, nComStatus, nOrgStatus, "
        "nMobiStatus) VALUES (1, 'shoes', 0, 2, 2, 3), (1, 'cheap', 1, 1, 2, 2), (2, 'other', 1, 2, 2, 2)"));
    window.domainListID = 1;
    engine.AddAllAvailableToRegistration();
    // The run between the leading 100 and the closing 0 is eight equal steps, rounded: 1/8 is 12.5
    // and shows as 13, 3/8 is 37.5 and shows as 38. Each step goes with one redraw.
    EXPECT_EQ(window.progressValues, (QList<int>{100, 13, 25, 38, 50, 63, 75, 88, 100, 0}));
    EXPECT_EQ(window.redraws, 8);
    // "shoes.com" was on the list already: no second row, but its code becomes 4 all the same.
    EXPECT_EQ(Column("SELECT cDomainName FROM tRegisterDomains WHERE ID > 3 ORDER BY cDomainName"),
              (QStringList{"cheap.mobi", "cheap.org", "shoes.org"}));
    EXPECT_EQ(Column("SELECT nComStatus || nOrgStatus || nMobiStatus FROM tDomainNames ORDER BY ID"),
              (QStringList{"443", "144", "222"}));
    EXPECT_EQ(window.countDomainNames, 2);

    window.progressValues.clear();
    // No code of 2 is left in list 1, so nothing is added and the table stays at 3 + 3 = 6 rows.
    // The progress still runs through all ten values, as it does not depend on how many domains
    // are added.
    engine.AddAllAvailableToRegistration();
    EXPECT_EQ(Count("tRegisterDomains"), 6);
    EXPECT_EQ(window.progressValues.size(), 10);
}
