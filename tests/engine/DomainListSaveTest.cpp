// Saving a domain list for a keyword.
#include "tests/engine/EngineFixture.h"
#include "tests/support/QtPrinting.h"

using Option = EngineWindow::Option;

// Saves keywords through SaveDomainListName and checks the rows in tDomainLists together with the
// window state the call changes. The keyword is cleaned and put back in the box, then joined with
// the category and the misspelling option into the list's name. If domainListID points to an
// existing list, that row is rewritten; otherwise the name must be new and a row is added, whose
// id becomes the current one. The second argument silences the messages but does not change the
// result.
class DomainListSaveTest : public EngineFixture {
protected:
    // Shows a list as [name|keyword|flags], with the add-ons flag before the misspelling flag, so
    // "10" means add-ons only. The brackets and bars make blanks at the ends of a name visible in
    // a failed comparison.
    QStringList Lists() {
        return Column(
            "SELECT '[' || cListName || '|' || cListKeyword || '|' || lAddWords || lMisspell || ']' "
            "FROM tDomainLists ORDER BY ID");
    }
};

// The name is the cleaned keyword, a blank, the trimmed category, a blank and then "Misspelling"
// if that option is ticked. Without it the last blank stays, and an empty category leaves two
// blanks, as in "hats  ". The add-ons option changes its flag but not the name.
TEST_F(DomainListSaveTest, NewListIsNamedFromKeywordCategoryAndMisspellingOption) {
    const struct {
        QString keyword, category;
        bool misspellings, addOns;
        QString cleaned, row;
    } cases[] = {
        {"shoes", "Default", false, true, "shoes", "[shoes Default |shoes|10]"},
        {"shoes", "Default", true, false, "shoes", "[shoes Default Misspelling|shoes|01]"},
        {"Red Shoes", "  Default ", false, false, "Red Shoes", "[Red Shoes Default |Red Shoes|00]"},
        {"  Joe's;Shoes  ", "Default", false, false, "JoesShoes", "[JoesShoes Default |JoesShoes|00]"},
        // Cleaned first, then trimmed: no blank is left at an end.
        {"boots ;", "Default", false, false, "boots", "[boots Default |boots|00]"},
        // Format characters reach neither the keyword nor the list's name.
        {"\u200Bsho\u202Ees\u2066 \U000E0001", "Default", false, false, "shoes", "[shoes Default |shoes|00]"},
        {"hats", "", false, false, "hats", "[hats  |hats|00]"},
    };
    for (const auto& c : cases) {
        // Every case needs a database without lists: some would give the same name as an earlier
        // case, and the id is expected to be 1 each time.
        Restart(File::Remove);
        window.domainListID = -1;
        window.category = c.category;
        window.ticked.clear();
        if (c.misspellings)
            window.Tick({Option::GenMisspellings});
        if (c.addOns)
            window.Tick({Option::GenAddOns});
        EXPECT_TRUE(engine.SaveDomainListName(c.keyword, false)) << c.keyword.toStdString();
        EXPECT_EQ(window.keyword, c.cleaned);
        EXPECT_EQ(Lists(), QStringList{c.row});
        EXPECT_EQ(window.domainListID, 1);
    }
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(DomainListSaveTest, EmptyKeywordEmptiesTheBoxAndSavesNothing) {
    window.keyword = "before";
    EXPECT_FALSE(engine.SaveDomainListName("  ';;'  ", false));
    EXPECT_EQ(window.keyword, "");
    EXPECT_EQ(dialogs.Texts(),
              QStringList{"Please enter a Domain name in the text box before clicking this button."});
    // The silent call fails in the same way, but the count of messages stays at the one from the
    // first call.
    EXPECT_FALSE(engine.SaveDomainListName(" ", true));
    EXPECT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(Count("tDomainLists"), 0);
}

// Blanks between the apostrophes and semicolons are all that is left once those are removed.
TEST_F(DomainListSaveTest, KeywordOfBlanksApostrophesAndSemicolonsSavesNothing) {
    for (const char* keyword : {"  ' ; ", "' ;", ";\t'", " ;  ; "}) {
        dialogs.Clear();
        // Both values are set again in each pass, so an emptied box or a missing list is the work
        // of this keyword and not of the one before.
        window.keyword = "before";
        window.domainListID = -1;
        EXPECT_FALSE(engine.SaveDomainListName(keyword, false)) << keyword;
        EXPECT_EQ(window.keyword, "") << keyword;
        EXPECT_EQ(dialogs.Texts(),
                  QStringList{"Please enter a Domain name in the text box before clicking this button."});
    }
    EXPECT_EQ(Count("tDomainLists"), 0);
}

// A keyword with no character that a domain name can hold is refused as a blank one is.
TEST_F(DomainListSaveTest, KeywordThatGivesNoNameSavesNothing) {
    const QString keywords[] = {"\u00c4\u00d6\u00dc", "\u65e5\u672c",     "\u200B", "\u202E",
                                " \u200B\u202E ",     "\x01\x02\x1f\x7f", "!!! %_", "\U0001F600",
                                "\U000E0041",         "\u00e9 ;\t"};
    for (const QString& keyword : keywords) {
        dialogs.Clear();
        window.domainListID = -1;
        EXPECT_FALSE(engine.SaveDomainListName(keyword, false)) << keyword.toStdString();
        EXPECT_EQ(dialogs.Texts(),
                  QStringList{"Please enter a Domain name in the text box before clicking this button."})
            << keyword.toStdString();
        EXPECT_EQ(window.domainListID, -1);
    }
    EXPECT_EQ(Count("tDomainLists"), 0);
}

TEST_F(DomainListSaveTest, ExistingNameIsRefusedWithoutRegardToCase) {
    ASSERT_TRUE(engine.SaveDomainListName("shoes", false));
    const int first = window.domainListID;
    for (const char* keyword : {"SHOES", "shoes"}) {
        // An id of 0 stands for no current list, just as -1 does, so the name is tested. The
        // lower-case category changes the name's case as well, and it is still refused.
        window.domainListID = 0;
        window.category = "default";
        EXPECT_FALSE(engine.SaveDomainListName(keyword, false)) << keyword;
        EXPECT_EQ(window.domainListID, 0);
    }
    EXPECT_EQ(dialogs.Texts(),
              QStringList(2, "This domain name already exists.  Please choose another domain name."));
    window.domainListID = -1;
    // In silent mode the duplicate is refused too, but no third message appears.
    EXPECT_FALSE(engine.SaveDomainListName("shoes", true));
    EXPECT_EQ(dialogs.Requests().size(), 2u);

    // Misspellings make another name, so a second list.
    window.Tick({Option::GenMisspellings});
    EXPECT_TRUE(engine.SaveDomainListName("shoes", false));
    EXPECT_NE(window.domainListID, first);
    EXPECT_EQ(Count("tDomainLists"), 2);
}

// Under a plain SQL LIKE, "50% off" would match the stored "50 percent off". The backslash cases
// catch half-done escaping: if only the underscore in a\_ were escaped, the result a\\_ would read
// as a literal backslash followed by a wildcard, and would match a\b.
TEST_F(DomainListSaveTest, WildcardsInANameMatchOnlyThemselves) {
    const struct {
        const char* stored;
        const char* typed;
        bool refused;
    } cases[] = {
        {"50 percent off", "50% off", false},
        {"shoes", "shoe_", false},
        {"abc", "a_c", false},
        {"a\\b", "a\\_", false},
        {"anything", "a%", false},
        {"a\\x", "a\\%", false},
        {"50% off", "50% OFF", true},
        {"shoe_", "SHOE_", true},
        {"a\\b", "A\\B", true},
    };
    for (const auto& c : cases) {
        Restart(File::Remove);
        window.domainListID = -1;
        ASSERT_TRUE(engine.SaveDomainListName(c.stored, true)) << c.stored;
        window.domainListID = -1;
        // Silent mode keeps refusals free of dialogs, so the result and the number of rows carry
        // the whole answer.
        EXPECT_EQ(engine.SaveDomainListName(c.typed, true), !c.refused) << c.stored << " / " << c.typed;
        EXPECT_EQ(Count("tDomainLists"), c.refused ? 1 : 2) << c.stored << " / " << c.typed;
    }
}

TEST_F(DomainListSaveTest, NamesOfAnyLengthAreFound) {
    // SQLite by default rejects LIKE patterns over 50,000 bytes. Escaping 30,000 underscores or
    // backslashes would double them to 60,000, and the other two exceed the limit as they are. The
    // leading k supplies the one usable character a keyword needs.
    const QString keywords[] = {"k" + QString(30000, u'_'), "k" + QString(60000, u'%'),
                                "k" + QString(30000, u'\\'), QString(60000, u'k')};
    for (const QString& keyword : keywords) {
        Restart(File::Remove);
        dialogs.Clear();
        window.domainListID = -1;
        ASSERT_TRUE(engine.SaveDomainListName(keyword, true)) << keyword.size();
        EXPECT_EQ(QString::number(window.domainListID), Column("SELECT MAX(ID) FROM tDomainLists").value(0));
        window.domainListID = -1;
        // Upper case changes only the letters k, so the long name must still be found without
        // regard to case.
        EXPECT_FALSE(engine.SaveDomainListName(keyword.toUpper(), false)) << keyword.size();
        EXPECT_EQ(Count("tDomainLists"), 1) << keyword.size();
        EXPECT_EQ(dialogs.Texts(),
                  QStringList{"This domain name already exists.  Please choose another domain name."})
            << dialogs.Texts().join('\n').left(200).toStdString();
    }
}

TEST_F(DomainListSaveTest, CurrentListIsRewrittenInPlaceKeepingItsCreationTime) {
    ASSERT_TRUE(engine.SaveDomainListName("shoes", false));
    // A fixed time in the past shows whether the later save rewrites the row or replaces it with a
    // new one.
    ASSERT_TRUE(app->SPTExecute("UPDATE tDomainLists SET tCreate = '2020-01-01 10:00:00'"));
    window.domainListID = -1;
    ASSERT_TRUE(engine.SaveDomainListName("boots", false));
    ASSERT_EQ(window.domainListID, 2);
    // List 2 is current, so its row becomes "shoes Default " even though list 1 already has that
    // name. Duplicates are refused only when a new list is made.
    ASSERT_TRUE(engine.SaveDomainListName("shoes", false)); // another list's name: no test
    window.Tick({Option::GenAddOns, Option::GenMisspellings});
    window.domainListID = 1;
    ASSERT_TRUE(engine.SaveDomainListName("sandals", false));
    EXPECT_EQ(window.domainListID, 1);
    EXPECT_EQ(Lists(),
              (QStringList{"[sandals Default Misspelling|sandals|11]", "[shoes Default |shoes|00]"}));
    EXPECT_EQ(Column("SELECT tCreate FROM tDomainLists WHERE ID = 1"), QStringList{"2020-01-01 10:00:00"});
}

// The window still holds the id of the deleted row. The save has to notice that no such row exists
// and insert one, or the keyword would be lost.
TEST_F(DomainListSaveTest, RemovedCurrentListIsSavedAsANewList) {
    ASSERT_TRUE(engine.SaveDomainListName("shoes", false));
    ASSERT_TRUE(app->SPTExecute("DELETE FROM tDomainLists"));
    ASSERT_TRUE(engine.SaveDomainListName("boots", false));
    EXPECT_EQ(Lists(), QStringList{"[boots Default |boots|00]"});
    // Compares with the window's id instead of a fixed number, as SQLite may or may not give the
    // old id out again.
    EXPECT_EQ(Column("SELECT ID FROM tDomainLists"), QStringList{QString::number(window.domainListID)});
}

TEST_F(DomainListSaveTest, HostileKeywordsAreStoredAsText) {
    const QString keywords[] = {"x\"); DROP TABLE tDomainLists; --", "100%", "caf\u00e9 \"bar\"",
                                QString(10000, 'k')};
    for (const QString& keyword : keywords) {
        window.domainListID = -1;
        ASSERT_TRUE(engine.SaveDomainListName(keyword, true)) << keyword.left(40).toStdString();
    }
    // Both semicolons of the first keyword are gone because cleaning removes them. Quotes, the
    // percent sign and the accented letter come back unchanged, and so do all 10,000 characters of
    // the last one.
    EXPECT_EQ(
        Column("SELECT cListKeyword FROM tDomainLists ORDER BY ID"),
        (QStringList{"x\") DROP TABLE tDomainLists --", "100%", "caf\u00e9 \"bar\"", QString(10000, 'k')}));
}
