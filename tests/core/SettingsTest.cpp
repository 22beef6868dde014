// The settings store: keys, defaults and updates.
#include "tests/support/AppFixture.h"
#include "tests/support/QtPrinting.h"

// Reads and writes settings through App and compares the outcome with the rows that Rows() takes
// straight from tSettings. A read that finds no row stores the default it was given, and a save
// changes the row that matches the key or adds one. Keys are kept in upper case. Ordering by PK
// makes an update in place distinguishable from a new row, and DBVERSION is left out because it is
// there before a test saves anything.
class SettingsTest : public AppFixture {
protected:
    SettingsTest() : AppFixture(Start::Opened) {}

    QStringList Rows() {
        return Column("SELECT cName || '=' || cValue FROM tSettings WHERE cName <> 'DBVERSION' ORDER BY PK");
    }
};

TEST_F(SettingsTest, FirstReadStoresTheDefaultAndLaterReadsKeepIt) {
    EXPECT_EQ(app->GetSetting("frmMain.Top", "100"), "100");
    EXPECT_EQ(Rows(), QStringList{"FRMMAIN.TOP=100"});
    EXPECT_EQ(app->GetSetting("frmMain.Top", "250"), "100");
    EXPECT_EQ(Rows(), QStringList{"FRMMAIN.TOP=100"});
}

TEST_F(SettingsTest, KeysIgnoreLetterCaseAndApostrophes) {
    ASSERT_TRUE(app->SaveSetting("Chk Domain COM", "False"));
    const struct {
        // Each spelling must reach the row saved above; one that missed it would return and store
        // TRUE instead.
        const char* key;
    } spellings[] = {{"chk domain com"}, {"CHK DOMAIN COM"}, {"Chk Domain C'O'M"}, {"'Chk Domain COM'"}};
    for (const auto& spelling : spellings)
        EXPECT_EQ(app->GetSetting(spelling.key, "TRUE"), "False") << spelling.key;
    ASSERT_TRUE(app->SaveSetting("chk domain c'om", "True"));
    EXPECT_EQ(Rows(), QStringList{"CHK DOMAIN COM=True"});
}

TEST_F(SettingsTest, SaveUpdatesInPlaceOrInserts) {
    ASSERT_TRUE(app->SaveSetting("DomainLists.Order", "cListName"));
    ASSERT_TRUE(app->SaveSetting("DomainLists.Direction", ""));
    ASSERT_TRUE(app->SaveSetting("DomainLists.Order", "tCreate"));
    // The second save of the order keeps its row in first place, and an empty value is still a
    // row.
    EXPECT_EQ(Rows(), (QStringList{"DOMAINLISTS.ORDER=tCreate", "DOMAINLISTS.DIRECTION="}));
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(SettingsTest, ValuesAreStoredExactly) {
    const QString values[] = {"it's", "a;b; DROP TABLE tSettings;--", "%_%", "Grüße", "", QString(5000, 'x')};
    for (const QString& value : values) {
        ASSERT_TRUE(app->SaveSetting("Some Key", value));
        EXPECT_EQ(app->GetSetting("Some Key", "default"), value);
    }
    // Six saves under one key leave one row, beside the DBVERSION row.
    EXPECT_EQ(Count("tSettings"), 2);
}

TEST_F(SettingsTest, WildcardsInAKeyMatchOnlyThemselves) {
    ASSERT_TRUE(app->SaveSetting("AXB", "plain"));
    // As a LIKE pattern A_B would match AXB and return plain.
    EXPECT_EQ(app->GetSetting("A_B", "underscore"), "underscore");
    EXPECT_EQ(app->GetSetting("%", "percent"), "percent");
    EXPECT_EQ(app->GetSetting("AXB", "other"), "plain");
}

TEST_F(SettingsTest, KeysOfAnyLengthAreFound) {
    // SQLite by default refuses a LIKE pattern over 50000 bytes. Escaping would turn 30000
    // underscores into 60000 characters, and the 60000 letters are over the limit as they stand.
    const QString keys[] = {QString(30000, u'_'), QString(60000, u'%'), QString(30000, u'\\'),
                            QString(60000, u'k')};
    for (const QString& key : keys) {
        ASSERT_TRUE(app->SaveSetting(key, "saved")) << key.size();
        ASSERT_TRUE(app->SaveSetting(key.toLower(), "again")) << key.size();
        EXPECT_EQ(app->GetSetting(key, "default"), "again") << key.size();
    }
    EXPECT_EQ(Rows().size(), std::size(keys));
    EXPECT_TRUE(dialogs.Requests().empty()) << dialogs.Texts().join('\n').left(200).toStdString();
}

TEST_F(SettingsTest, FirstOfSeveralMatchingRowsIsTheOneWithTheLowestKey) {
    ASSERT_TRUE(app->SPTExecute(
        "INSERT INTO tSettings (PK, cName, cValue) VALUES (20, 'DUP', 'second'), (10, 'DUP ', 'first')"));
    // The name with a trailing space matches as well, so PK 10 wins over 20 although it was
    // inserted second.
    EXPECT_EQ(app->GetSetting("dup", "none"), "first");
}

TEST_F(SettingsTest, FailingStoreShowsItsMessageAndGivesEmptyText) {
    ASSERT_TRUE(app->SPTExecute("DROP TABLE tSettings"));
    dialogs.Clear();
    // The read finds nothing and then cannot store the default, so it gives empty text, not the
    // default.
    EXPECT_EQ(app->GetSetting("Last Version Check", "First Check"), "");
    EXPECT_EQ(dialogs.Texts(),
              QStringList{"Problem creating the value of LAST VERSION CHECK in the settings database."});
    EXPECT_FALSE(app->SaveSetting("Last Version Check", "today"));
    // The failed save reports only through its return value and adds no second dialog.
    EXPECT_EQ(dialogs.Requests().size(), 1u);
}
