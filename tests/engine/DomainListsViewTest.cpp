// The domain lists view, removing lists and the keyword import.
#include "engine/frmImportLists2.h"
#include "platform/widgets/ToolkitDialogs.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/QtPrinting.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

// Drives the domain lists through the engine and checks the grid, the window's fields and the
// stored rows after each step. AddLists writes straight to the table, so the grid follows only at
// the next load. The import tests install a modal responder before they call the engine, because
// it has to fill in and close the dialog while that call is still running. TearDown takes the
// responder out so that it can't answer a dialog of a later test. The expected IDs rely on rows
// being numbered from 1 in the order of their insertion.
class DomainListsViewTest : public EngineFixture {
protected:
    void TearDown() override {
        platform::SetModalResponder({});
        EngineFixture::TearDown();
    }
    // The keyword is the part of the name before its first space: "shoes Default " is stored with
    // "shoes". A failed ASSERT_TRUE leaves only this helper, and the calling test runs on.
    void AddLists(const QStringList& names) {
        for (const QString& name : names)
            ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (cListName, cListKeyword) VALUES (?, ?)",
                                        {name, name.section(' ', 0, 0)}));
    }
    QStringList Shown() { return FakeEngineWindow::Rows(window.lists, 2); }
    // The lambda runs after Paste has returned, so it holds its own copy of the text; of the
    // button it copies only the pointer, which suits string literals. It stays installed for later
    // dialogs until it is replaced.
    void Paste(const QString& text, const char* button = "cmdOK") {
        platform::SetModalResponder([text, button](QDialog& dialog) {
            dialog.findChild<QPlainTextEdit*>("txtKeywords")->setPlainText(text);
            dialog.findChild<QPushButton*>(button)->click();
        });
    }
};

TEST_F(DomainListsViewTest, NoListShowsNothingAndKeepsTheCurrentList) {
    // No row has ID 7. With an empty table there is no first row to fall back on, so the stale ID
    // stays.
    window.domainListID = 7;
    engine.LoadDomainsLists();
    EXPECT_EQ(window.lists.Rows(), 0);
    EXPECT_EQ(window.countDomainLists, 0);
    EXPECT_EQ(window.domainListID, 7);
    EXPECT_EQ(window.selectionChanges, 0);
    engine.RemoveDomainList();
    EXPECT_EQ(dialogs.Texts(), QStringList{"No selections from the grid were made. Click on a row first."});
}

TEST_F(DomainListsViewTest, LoadSelectsTheCurrentListOrTheFirstRow) {
    AddLists({"shoes Default ", "boots Default ", "hats Default "});
    // Shoes, boots and hats get IDs 1, 2 and 3, but the grid sorts by name: boots is row 1, hats
    // row 2, shoes row 3. Current list 3 therefore selects row 2, while 0, -1 and 99 match no row
    // and fall back to row 1, which makes ID 2 current.
    const struct {
        int current, selectedRow, currentAfter;
    } cases[] = {{2, 1, 2}, {3, 2, 3}, {0, 1, 2}, {-1, 1, 2}, {99, 1, 2}};
    for (const auto& c : cases) {
        window.domainListID = c.current;
        engine.LoadDomainsLists();
        EXPECT_EQ(window.countDomainLists, 3);
        EXPECT_EQ(window.lists.Selection().FirstSelectedRow(), c.selectedRow) << c.current;
        EXPECT_EQ(window.domainListID, c.currentAfter) << c.current;
    }
    EXPECT_EQ(Shown(), (QStringList{"boots Default |boots", "hats Default |hats", "shoes Default |shoes"}));
}

TEST_F(DomainListsViewTest, HeaderClicksSortAndTheSameHeaderFlipsTheDirection) {
    // Names and keywords sort differently, so the result shows which column was used: by keyword
    // the order is c, a, b.
    ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (cListName, cListKeyword) VALUES "
                                "('b-list', 'zebra'), ('a-list', 'yak'), ('c-list', 'xerus')"));
    const struct {
        int header;
        QStringList firstColumn;
    } clicks[] = {
        {2, {"c-list", "a-list", "b-list"}}, {2, {"b-list", "a-list", "c-list"}},
        {1, {"c-list", "b-list", "a-list"}}, // another column keeps "DESC"
        {1, {"a-list", "b-list", "c-list"}}, {7, {"c-list", "b-list", "a-list"}},
    };
    window.domainListID = 1;
    // The clicks build on each other, since each one starts from the order the previous one left.
    // Header 7 gives what another click on header 1 would: names, with the direction flipped.
    for (const auto& click : clicks) {
        engine.DomainListsSortOrder(click.header);
        QStringList names;
        for (const QString& row : Shown())
            names << row.section('|', 0, 0);
        EXPECT_EQ(names, click.firstColumn) << click.header;
        EXPECT_EQ(window.domainListID, 1) << "the current list follows its row";
    }
    // The order is read back from a setting, which can hold any text. A value that is no known
    // order must still give a load with all three rows.
    ASSERT_TRUE(app->SaveSetting("DomainLists.Order", "cListName; DROP TABLE tDomainLists"));
    engine.LoadDomainsLists();
    EXPECT_EQ(window.countDomainLists, 3);
}

TEST_F(DomainListsViewTest, RemovingAListTakesItsNamesWithItAfterTheQuestion) {
    AddLists({"shoes Default ", "boots Default "});
    ASSERT_TRUE(app->SPTExecute(
        "INSERT INTO tDomainNames (DomainListID, cDomainName) VALUES (1, 'a'), (1, 'b'), (2, 'c')"));
    window.domainListID = 1;
    engine.LoadDomainsLists(); // "boots" row 1, "shoes" row 2, selected
    ASSERT_EQ(window.lists.Selection().FirstSelectedRow(), 2);

    dialogs.Answer("No, Cancel");
    engine.RemoveDomainList();
    EXPECT_EQ(Count("tDomainLists"), 2);
    // Removing list 1 takes 'a' and 'b' but not list 2's 'c'. ID 1 then matches no row, so the
    // reload makes the remaining first row, ID 2, current.
    dialogs.Answer("Yes, delete");
    engine.RemoveDomainList();
    ASSERT_EQ(dialogs.Requests().size(), 2u);
    EXPECT_EQ(dialogs.Requests()[1].text, "Confirm that you want to delete:  shoes Default ");
    EXPECT_EQ(dialogs.Requests()[1].title, "Confirm deletion of this Domain List");
    EXPECT_EQ(Column("SELECT cDomainName FROM tDomainNames"), QStringList{"c"});
    EXPECT_EQ(Shown(), QStringList{"boots Default |boots"});
    EXPECT_EQ(window.domainListID, 2);

    dialogs.Answer("Yes, delete");
    engine.RemoveDomainList();
    EXPECT_EQ(window.lists.Rows(), 0);
    EXPECT_EQ(window.domainListID, 2); // the removed list's id stays
}

TEST_F(DomainListsViewTest, FailedRemovalKeepsTheNamesToo) {
    AddLists({"shoes Default "});
    ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainNames (DomainListID, cDomainName) VALUES (1, 'a')"));
    // The trigger refuses only the delete of the list itself; deleting names would succeed. The
    // name must therefore still be there whichever of the two deletes runs first.
    ASSERT_TRUE(app->SPTExecute(
        "CREATE TRIGGER refuse BEFORE DELETE ON tDomainLists BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    engine.LoadDomainsLists();
    dialogs.Answer("Yes, delete");
    engine.RemoveDomainList();
    // The first text is the confirmation question, which mid(1) skips. The database's own message
    // comes before the engine's.
    EXPECT_EQ(dialogs.Texts().mid(1),
              (QStringList{"refused", "There was a problem removing the domain from the list."}));
    EXPECT_EQ(Count("tDomainNames"), 1);
}

TEST_F(DomainListsViewTest, AddListStartsANewListOnTheGenerateTab) {
    // Each field starts with a value other than the expected one, so a call that left it alone
    // would fail. The new list exists only in the window so far: its ID is -1 and no row is
    // stored.
    window.keyword = "old";
    window.domainListID = 4;
    window.domainListAdd = false;
    engine.AddDomainList("");
    EXPECT_EQ(window.domainListID, -1);
    EXPECT_EQ(window.keyword, "");
    EXPECT_TRUE(window.domainListAdd);
    EXPECT_EQ(window.tabs, QList<int>{2});
    EXPECT_EQ(Count("tDomainLists"), 0);
}

TEST_F(DomainListsViewTest, ImportMakesOneListPerNewLineUpToFifty) {
    QStringList lines;
    for (int i = 1; i <= 60; ++i)
        lines << QStringLiteral("keyword%1").arg(i);
    // A blank line, a repeat of list 3's keyword and a line without name characters are mixed in.
    // They don't count towards the fifty: keyword50 is the 53rd line and still becomes list 50.
    lines.insert(10, "");
    lines.insert(20, "keyword3");
    lines.insert(30, "  ';  ");
    Paste(lines.join("\r\n"));
    engine.ImportLists2();
    EXPECT_EQ(Count("tDomainLists"), 50);
    EXPECT_EQ(Column("SELECT cListKeyword FROM tDomainLists WHERE ID = 50"), QStringList{"keyword50"});
    EXPECT_EQ(window.keyword, "keyword50");
    EXPECT_EQ(window.domainListID, 50);
    EXPECT_EQ(window.countDomainLists, 50);
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(DomainListsViewTest, ImportAcceptsEveryLineEnding) {
    Paste("cr one\rlf two\ncrlf three\r\n");
    engine.ImportLists2();
    EXPECT_EQ(Column("SELECT cListName FROM tDomainLists ORDER BY ID"),
              (QStringList{"cr one Default ", "lf two Default ", "crlf three Default "}));
    // The last line was empty and made nothing: the first row's list ("cr one") is current.
    EXPECT_EQ(window.domainListID, 1);
    // The keyword follows the last line handled, even when that line makes no list.
    EXPECT_EQ(window.keyword, "");
}

// Lines with no character that a domain name can hold make no list; format characters are
// removed from the others.
TEST_F(DomainListsViewTest, ImportedLinesThatGiveNoNameMakeNoList) {
    // A \x escape takes in all the hex digits that follow it, so the \n after \x02 also keeps the
    // "b" of "bo" out of the escape. That last word loses its format character and the " ;" and
    // becomes "boots".
    Paste(
        "' ;\nshoes\n  ' ; \n\u00c4\u00d6\u00dc\n\u65e5\u672c\n\u200B\n\u202E\n\x01\x02\nbo\u202Eots ;\n!!!");
    engine.ImportLists2();
    EXPECT_EQ(Column("SELECT cListName || '|' || cListKeyword FROM tDomainLists ORDER BY ID"),
              (QStringList{"shoes Default |shoes", "boots Default |boots"}));
    EXPECT_EQ(window.keyword, "!!!");
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(DomainListsViewTest, CancelOrNothingPastedImportsNothing) {
    Paste("shoes", "cmdCancel");
    engine.ImportLists2();
    Paste("");
    engine.ImportLists2();
    EXPECT_EQ(Count("tDomainLists"), 0);
    // A load of the empty table would have set this to 0.
    EXPECT_EQ(window.countDomainLists, -1); // not reloaded
}

TEST_F(DomainListsViewTest, LargeImportStopsAfterFiftyLists) {
    QStringList lines;
    // The number stands in front of the 2000 equal characters, so no line repeats an earlier one
    // and only the limit can stop the import.
    for (int i = 0; i < 5000; ++i)
        lines << QStringLiteral("k%1 ").arg(i) + QString(2000, 'x');
    Paste(lines.join('\n'));
    engine.ImportLists2();
    EXPECT_EQ(Count("tDomainLists"), 50);
}

// The limit here is one higher than for pasted text: 51 of the 60 lines become lists.
TEST_F(DomainListsViewTest, TextFileImportReadsUpToFiftyOneLists) {
    QTemporaryDir folder;
    const QString path = folder.filePath("keywords.txt");
    {
        // The inner block closes the file, which writes out its buffered lines before the import
        // reads them.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 60; ++i)
            file.write(QStringLiteral("keyword%1\n").arg(i).toUtf8());
    }
    platform::SetFileChooser([path](const QString& filter) {
        EXPECT_EQ(filter, "text (*.txt)");
        return path;
    });
    platform::SetModalResponder([](QDialog& dialog) {
        dialog.findChild<QPushButton*>("cmdGetImportFile")->click();
        EXPECT_EQ(dialog.findChild<QLineEdit*>("txtImportFile")->text(), "keywords.txt");
        dialog.findChild<QPushButton*>("cmdOK")->click();
    });
    engine.ImportLists();
    // TearDown above resets only the modal responder, so the test removes its file chooser itself.
    platform::SetFileChooser({});
    EXPECT_EQ(Count("tDomainLists"), 51);
    EXPECT_EQ(window.countDomainLists, 51);

    // Nine keywords of the file have no list yet, so an import that ignored the cancel button
    // would raise the count above 51.
    platform::SetModalResponder([](QDialog& dialog) {
        dialog.findChild<QPushButton*>("cmdGetImportFile")->click();
        dialog.findChild<QPushButton*>("cmdCancel")->click();
    });
    platform::SetFileChooser([path](const QString&) { return path; });
    engine.ImportLists();
    platform::SetFileChooser({});
    EXPECT_EQ(Count("tDomainLists"), 51);
}

TEST_F(DomainListsViewTest, RegionalWordMembersOnlyReport) {
    engine.AddRegionalWord("north");
    engine.LoadRegionalWords();
    engine.GenerateDomainNamesRegional();
    // Each call reports once, in the order of the calls, so a text's index tells which call it
    // came from.
    ASSERT_EQ(dialogs.Requests().size(), 3u);
    EXPECT_EQ(dialogs.Texts()[0], "This method has been depricated: AddRegionalWord");
    EXPECT_EQ(dialogs.Texts()[1], "This method has been depricated.");
    EXPECT_TRUE(dialogs.Texts()[2].contains("tRegionalWords"));
}
