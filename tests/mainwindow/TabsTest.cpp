// The window's tabs driven as a user would, offscreen: switching, the Lists, Generate and
// Register tabs and their grids (whose first paint is raised by hand here).
#include "engine/frmImportLists2.h"
#include "mainwindow/frmAddWord.h"
#include "mainwindow/frmMain.h"
#include "platform/Dialogs.h"
#include "platform/widgets/TabPanel.h"
#include "platform/widgets/ToolkitDialogs.h"
#include "tests/mainwindow/WindowFixture.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/QtPrinting.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Drives the main window's tabs over an empty database that a test fills before its first use of
// the window. Control() and Click() of the base class look the window up through the virtual
// Window(), so whichever helper runs first creates it and goes through the override here.
class TabsTest : public WindowFixture {
protected:
    // The answer is given just before instance() creates the window, because the first-run
    // question is asked while it opens. Later calls find the window existing and leave the dialog
    // answers alone.
    frmMain& Window() override {
        if (!frmMain::exists())
            dialogs.Answer("No"); // the first-run question of an empty database
        frmMain& window = frmMain::instance();
        return window;
    }
    int Tab() { return Window().TabPanel1()->Value(); }
    // The IDs run against the alphabet: "boots" has ID 2 but is the first row by name, so a test
    // can tell a row number from an ID. A failed ASSERT_TRUE leaves this helper, not the test that
    // called it.
    void AddLists() {
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (ID, cListName, cListKeyword) VALUES "
                                    "(1, 'shoes Default ', 'shoes'), (2, 'boots Default ', 'boots')"));
    }

    // Keeps the beeps, the clipboard text and the opened addresses for the tests to read back.
    DesktopRecorder desktop;
};

TEST_F(TabsTest, NewsViewShowsOnlyOnTheMainTab) {
    QWidget* news = Control<QWidget>("HTMLViewer1");
    // Tab 0 is entered twice, from tab 1 and from tab 4, so the view must come back as well as go
    // away.
    for (int tab : {1, 0, 3, 4, 0}) {
        Window().TabPanel1()->SetValue(tab);
        EXPECT_EQ(news->isVisible(), tab == 0) << tab;
    }
}

TEST_F(TabsTest, NewListEmptiesTheNamesViewFromTheTabItIsOn) {
    AddLists();
    ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainNames (DomainListID, cDomainName, lSelected) VALUES "
                                "(2, 'boots', 1), (2, 'redboots', 1)"));
    frmMain& window = Window();
    window.grdDomainNames_ControlCreated();
    const struct {
        int tab;
        const char* button;
    } cases[] = {{1, "cmdAddList"}, {2, "cmdGenClearList1"}};
    for (const auto& c : cases) {
        window.TabPanel1()->SetValue(1);
        EXPECT_EQ(window.nCountDomainLists, 2);
        EXPECT_EQ(window.DomainListID(), 2) << c.button; // "boots" comes first by name
        window.TabPanel1()->SetValue(c.tab);
        ASSERT_EQ(window.grdDomainNames().Rows(), 2) << c.button;
        Click(c.button);
        EXPECT_EQ(Tab(), 2) << c.button;
        EXPECT_EQ(window.DomainListID(), -1) << c.button;
        EXPECT_TRUE(window.lDomainListAdd) << c.button;
        EXPECT_EQ(Control<QLineEdit>("txtDomainList")->text(), "") << c.button;
        EXPECT_EQ(window.grdDomainNames().Rows(), 0) << c.button;
        EXPECT_EQ(window.nCountDomainNames, 0) << c.button;
    }
    // Back on the Lists tab the new list is given up and the reselected list is current.
    window.TabPanel1()->SetValue(1);
    EXPECT_FALSE(window.lDomainListAdd);
    EXPECT_EQ(window.DomainListID(), 2);
}

TEST_F(TabsTest, GenerateTabIsRefusedWhenListsExistButNoneIsCurrent) {
    AddLists();
    Window().TabPanel1()->SetValue(1);
    // Tab 3 is shown first so that the refusal below has a tab to return to that is neither Lists
    // nor Generate.
    Window().TabPanel1()->SetValue(3);
    // The visit to the Lists tab made a list current, so the state without one has to be set by
    // hand: no ID, no list being added and no names.
    Window().SetDomainListID(0);
    Window().lDomainListAdd = false;
    Window().nCountDomainNames = 0;

    Window().TabPanel1()->SetValue(2); // back to the tab shown before
    EXPECT_EQ(Tab(), 3);
    EXPECT_EQ(desktop.beeps, 1);
    // Cleared again so that the second attempt also starts without a current list.
    Window().SetDomainListID(0);
    Window().TabPanel1()->SetValue(2); // a second refusal goes to the Lists tab
    EXPECT_EQ(Tab(), 1);
    EXPECT_EQ(desktop.beeps, 2);
    EXPECT_EQ(Window().DomainListID(), 2); // the Lists tab made its first row current
    // The same switch is now accepted, because ID 2 is current, and it loads that list's keyword.
    Window().TabPanel1()->SetValue(2);
    EXPECT_EQ(Tab(), 2);
    EXPECT_EQ(Control<QLineEdit>("txtDomainList")->text(), "boots");
}

// No list is current here either, but the database holds none at all, so the tab opens without the
// beep of the refusal above.
TEST_F(TabsTest, FirstStartOpensTheGenerateTabWithoutLoading) {
    Window().TabPanel1()->SetValue(2);
    EXPECT_EQ(Tab(), 2);
    EXPECT_EQ(desktop.beeps, 0);
    EXPECT_EQ(Window().nCountDomainNames, 0);
}

TEST_F(TabsTest, DoubleClickOnAListOpensItOnTheGenerateTab) {
    AddLists();
    frmMain& window = Window();
    window.grdDomainLists_ControlCreated();
    EXPECT_EQ(window.grdDomainLists().Column(1).Header().Text(), "List Name");
    EXPECT_EQ(window.grdDomainLists().Column(3).Width(), 150);
    // The column comes first, then the row. Row 2 is "shoes" with ID 1, since "boots" sorts before
    // it. Selecting the row already makes the list current; the double click handler takes no row
    // and relies on that.
    window.grdDomainLists().Selection().Set(1, 2);
    EXPECT_EQ(window.DomainListID(), 1);
    window.grdDomainLists_CellDblClick();
    EXPECT_EQ(Tab(), 2);
    EXPECT_EQ(Control<QLineEdit>("txtDomainList")->text(), "shoes");
}

TEST_F(TabsTest, TextFieldsHoldTextsOfAnyLength) {
    // Longer than the 32767 characters at which a QLineEdit cuts its text by default, so a field
    // left with that limit fails the size check.
    const QString text(40000, 'k');
    frmMain& window = Window();
    // Lives on the stack with the window as its parent. It is destroyed at the end of the test,
    // before TearDown() destroys the window, so the parent never deletes it.
    frmAddWord addWord(&window);
    for (QLineEdit* field : {Control<QLineEdit>("txtDomainList"), Control<QLineEdit>("txtCategory"),
                             addWord.findChild<QLineEdit*>("txtWord")}) {
        field->setText(text);
        EXPECT_EQ(field->text().size(), text.size()) << qPrintable(field->objectName());
    }
    // The list save stores the keyword and puts it back into the box, which generation reads.
    window.SetDomainListID(-1);
    ASSERT_TRUE(window.engine.SaveDomainListName(text, true));
    EXPECT_EQ(Column("SELECT cListKeyword FROM tDomainLists"), QStringList{text});
    EXPECT_EQ(window.KeywordText(), text);
}

// A paste of megabytes into the import box answers at once: the box keeps the lines that an
// import can use, says so, and the import makes its lists from them.
TEST_F(TabsTest, ImportBoxKeepsFromABigPasteWhatTheImportCanUse) {
    Window().TabPanel1()->SetValue(1);
    dialogs.Clear();
    QStringList lines;
    for (int i = 0; i < 500000; ++i)
        lines << QStringLiteral("keyword%1").arg(i);
    QApplication::clipboard()->setText(lines.join("\r\n")); // about 7 MB
    QString held;
    platform::SetModalResponder([&](QDialog& dialog) {
        auto* box = dialog.findChild<QPlainTextEdit*>("txtKeywords");
        dialog.show();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        held = box->toPlainText();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogs.Requests().empty(); }, 20000));
        dialog.findChild<QPushButton*>("cmdOK")->click();
    });
    Click("cmdImportList");
    platform::SetModalResponder({});
    EXPECT_EQ(held, lines.mid(0, frmImportLists2::kKeptLines).join('\n'));
    EXPECT_EQ(dialogs.Texts(),
              QStringList{"Only the start of the pasted text was kept, at most 1000 lines and "
                          "50000 characters: the import makes at most 50 lists, from the "
                          "lines at the top."});
    EXPECT_EQ(Count("tDomainLists"), 50);
    EXPECT_EQ(Column("SELECT cListKeyword FROM tDomainLists ORDER BY ID DESC LIMIT 1"),
              QStringList{"keyword49"});
}

TEST_F(TabsTest, GeneratingFromTheWindow) {
    ASSERT_TRUE(app->SPTExecute("INSERT INTO tCategories (cName) VALUES ('Sports'), ('apparel')"));
    // Category 3 is "apparel": "Default" is there already and "Sports" comes second. The word is a
    // prefix and not a suffix.
    ASSERT_TRUE(app->SPTExecute(
        "INSERT INTO tAddOnWords (cWord, lPrefix, lSuffix, CategoryID) VALUES ('cheap', 1, 0, 3)"));
    frmMain& window = Window();
    QComboBox* categories = Control<QComboBox>("cboGenCategory");
    ASSERT_EQ(categories->count(), 3);
    EXPECT_EQ(categories->itemText(0), "Default");
    EXPECT_EQ(categories->itemText(2), "apparel"); // byte order: capitals first
    // The lookup ignores case although the sort order does not: "APPAREL" selects "apparel" at
    // index 2. The generation below uses this category.
    window.LoadGenCategories("APPAREL");
    EXPECT_EQ(categories->currentIndex(), 2);

    window.grdDomainNames_ControlCreated();
    // Without this the check for no dialogs after generating would find the question asked when
    // the window opened.
    dialogs.Clear();           // the first-run question
    Click("cmdGenClearList1"); // "New List"
    QTest::keyClicks(Control<QLineEdit>("txtDomainList"), "Red Shoes");
    Click("cmdGenerate");
    EXPECT_TRUE(dialogs.Requests().empty()) << dialogs.Texts().join('\n').toStdString();
    // "Red Shoes" is stored in lower case without its space, then once more with the prefix:
    // "cheap" + "redshoes". The order by ID shows that the plain keyword is stored first.
    EXPECT_EQ(Column("SELECT cDomainName FROM tDomainNames ORDER BY ID"),
              (QStringList{"redshoes", "cheapredshoes"}));
    EXPECT_EQ(Column("SELECT cListName FROM tDomainLists"), QStringList{"Red Shoes apparel "});
    EXPECT_EQ(window.grdDomainNames().Rows(), 2);
    // Grid rows count from 1 and are sorted by name, so the name stored second is in row 1.
    EXPECT_EQ(window.grdDomainNames().Row(1).CellText(1), "cheapredshoes");
    EXPECT_FALSE(window.lDomainListAdd);
    EXPECT_EQ(window.Progress(), 0);

    // No name is ticked, so the filtered grid is empty. The caption names what the next click will
    // do, not what is shown now.
    Click("cmdGenShowSelected");
    EXPECT_EQ(Control<QPushButton>("cmdGenShowSelected")->text(), "Show All");
    EXPECT_EQ(window.grdDomainNames().Rows(), 0);
    Click("cmdGenShowSelected");
    EXPECT_EQ(Control<QPushButton>("cmdGenShowSelected")->text(), "Show Selected Only");
    EXPECT_EQ(window.grdDomainNames().Rows(), 2);
}

TEST_F(TabsTest, StatusPicturesFollowTheCodeAndTheDomainBox) {
    frmMain& window = Window();
    // Codes 2 to 5 have a picture of their own. For the other codes the box decides: ticked gives
    // pngUnchecked, as for 0 and 6, and unticked gives pngGrey, as for 1 and -1.
    const struct {
        int status;
        bool ticked;
        const plugin::DataGridPicture* picture;
    } cases[] = {
        {2, false, &window.pngGreen},      {2, true, &window.pngGreen},     {3, true, &window.pngRed},
        {4, false, &window.pngDomainList}, {5, true, &window.pngHourglass}, {0, true, &window.pngUnchecked},
        {1, false, &window.pngGrey},       {6, true, &window.pngUnchecked}, {-1, false, &window.pngGrey},
    };
    for (const auto& c : cases)
        EXPECT_EQ(&window.GetGridImages(c.status, c.ticked), c.picture) << c.status << " " << c.ticked;
    // The comparison above is by address and would pass with empty pictures, so their contents are
    // checked separately.
    for (const plugin::DataGridPicture* picture :
         {&window.pngGreen, &window.pngRed, &window.pngDomainList, &window.pngHourglass, &window.pngUnchecked,
          &window.pngGrey})
        EXPECT_FALSE(picture->IsNull());
}

TEST_F(TabsTest, RegisterTabLoadsTheListAndHandsItOver) {
    ASSERT_TRUE(
        app->SPTExecute("INSERT INTO tRegisterDomains (cDomainName, lSelected, tAdded) VALUES "
                        "('shoes.com', 1, '2026-12-01 10:00:00'), ('boots.net', 0, '2026-12-02 10:00:00')"));
    frmMain& window = Window();
    window.grdRegisterDomains_ControlCreated();
    EXPECT_EQ(window.grdRegisterDomains().Column(2).Header().Text(), "Date Added");
    EXPECT_EQ(window.grdRegisterDomains().Column(1).CellFactoryID(), 3);
    EXPECT_EQ(window.grdRegisterDomains().Row(2).CellText(1), "shoes.com");
    EXPECT_TRUE(window.grdRegisterDomains().Row(2).Cell(1).Checked());
    EXPECT_EQ(window.grdRegisterDomains().Row(1).CellText(2), "2026-12-02 10:00:00");
    // Loading the grid already puts the whole list on the clipboard, ticked or not, with a
    // carriage return after each name.
    EXPECT_EQ(desktop.clipboard, "boots.net\rshoes.com\r");

    Window().TabPanel1()->SetValue(3);
    // The click hands over the ticked name alone and replaces the clipboard text, this time
    // without a carriage return.
    Click("cmdRegisterDomains");
    ASSERT_EQ(desktop.openedUrls.size(), 1u);
    EXPECT_TRUE(desktop.openedUrls[0].toString().contains("domainToCheck=shoes.com&isc="));
    EXPECT_EQ(desktop.clipboard, "shoes.com");
}
