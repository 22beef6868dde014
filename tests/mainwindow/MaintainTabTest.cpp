// The "Maintain Add-On Words" tab offscreen: the two category choosers and their loader, the
// category row's edit mode, delete and download, the word list with its sort settings, ticks,
// select all, the "Add Word" dialog and removing a word.
#include "mainwindow/frmAddWord.h"
#include "mainwindow/frmMain.h"
#include "platform/Dialogs.h"
#include "platform/widgets/TabPanel.h"
#include "platform/widgets/ToolkitDialogs.h"
#include "tests/mainwindow/WindowFixture.h"
#include "tests/support/HttpStub.h"
#include "tests/support/QtPrinting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QStringList Items(const QComboBox* chooser) {
    QStringList items;
    for (int i = 0; i < chooser->count(); ++i)
        items << chooser->itemText(i);
    return items;
}

// Answers "Add Word" by typing into it and pressing one of its buttons.
struct AddWordAnswer {
    // The defaults describe a beginning word confirmed with OK, so AddWordAnswer{"boots"} ticks
    // the prefix box, clears the suffix box and presses cmdOK.
    QString typed;
    bool prefix = true;
    bool suffix = false;
    const char* button = "cmdOK";
};

} // namespace

// Puts a small, known set of categories and words behind the "Maintain Add-On Words" tab. Message
// boxes are answered and recorded through dialogs, while the "Add Word" dialog is driven by a
// modal responder, so a test may need to prepare both. Words and Flags read what the grid shows;
// Column and Count read what the database holds, and many tests compare the two.
class MaintainTabTest : public WindowFixture {
protected:
    // A new database already holds "Default" as category 1, so "gadgets" becomes 2 and " Apparel "
    // becomes 3. Default gets three words, the other two one word each.
    void SetUp() override {
        WindowFixture::SetUp();
        // Categories in byte order: "Apparel" < "Default" < "gadgets".
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tCategories (cName) VALUES ('gadgets'), (' Apparel ')"));
        // The words a new database comes with are removed, so that counts start from the five rows
        // below.
        ASSERT_TRUE(app->SPTExecute("DELETE FROM tAddOnWords"));
        // The IDs are fixed because tests sort by them and name them. The three words of Default
        // cover prefix only, suffix only and both.
        ASSERT_TRUE(app->SPTExecute(
            "INSERT INTO tAddOnWords (ID, cWord, lPrefix, lSuffix, lInactive, CategoryID) VALUES "
            "(1, 'best', 1, 0, 0, 1), (2, 'cheap', 0, 1, 0, 1), (3, 'shop', 1, 1, 0, 1), "
            "(4, 'gizmo', 0, 0, 0, 2), (5, 'wear', 1, 0, 0, 3)"));
        // A stored list: no first-run question.
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (cListName, cListKeyword) VALUES ('x', 'x')"));
        Window().TabPanel1()->SetValue(4);
        Window().grdMaintAddOns_ControlCreated();
        // Dialogs raised while the fixture was being prepared must not count in a test that
        // expects none.
        dialogs.Clear();
    }
    // The responder set by AnswerAddWord holds a pointer to this test object, so it is removed
    // before the object goes away.
    void TearDown() override {
        platform::SetModalResponder({});
        WindowFixture::TearDown();
    }
    QComboBox* Chooser() { return Control<QComboBox>("cboCategory"); }
    QComboBox* GenChooser() { return Control<QComboBox>("cboGenCategory"); }
    // Reads the words from column 1 in the order shown. Grid rows count from 1, unlike the
    // chooser's items.
    QStringList Words() {
        QStringList words;
        REALSQLDataGrid& grid = Window().grdMaintAddOns();
        for (int y = 1; y <= grid.Rows(); ++y)
            words << grid.Row(y).CellText(1);
        return words;
    }
    // Gives two digits for each row, the beginning flag and then the ending flag: "10" is a word
    // used at the beginning only.
    QStringList Flags() {
        QStringList flags;
        REALSQLDataGrid& grid = Window().grdMaintAddOns();
        for (int y = 1; y <= grid.Rows(); ++y)
            flags << QString::number(grid.Row(y).Cell(2).Value()) +
                         QString::number(grid.Row(y).Cell(3).Value());
        return flags;
    }
    // Must be called before the click that opens the dialog. The responder notes the starting
    // values first, then fills in the answer and presses the button that ends the dialog. It keeps
    // its own copy of the answer, because callers pass temporaries, and it stays in force until
    // replaced.
    void AnswerAddWord(const AddWordAnswer& answer) {
        platform::SetModalResponder([answer, this](QDialog& dialog) {
            startingWord = dialog.findChild<QLineEdit*>("txtWord")->text();
            startingPrefix = dialog.findChild<QCheckBox*>("chkPrefix")->isChecked();
            startingSuffix = dialog.findChild<QCheckBox*>("chkSuffix")->isChecked();
            dialog.findChild<QLineEdit*>("txtWord")->setText(answer.typed);
            dialog.findChild<QCheckBox*>("chkPrefix")->setChecked(answer.prefix);
            dialog.findChild<QCheckBox*>("chkSuffix")->setChecked(answer.suffix);
            dialog.findChild<QPushButton*>(answer.button)->click();
        });
    }
    // Enters edit mode, then replaces the suggested name. Nothing is stored until Save is clicked.
    void Type(const QString& name) {
        Click("cmdCategoryAdd");
        Control<QLineEdit>("txtCategory")->setText(name);
    }
    QString startingWord;
    // These two start as the opposite of what the dialog should show, so a responder that never
    // ran cannot satisfy the checks in AddWordStoresTheWordExactlyAsTyped.
    bool startingPrefix = false;
    bool startingSuffix = true;
};

TEST_F(MaintainTabTest, BothChoosersListTheCategoriesInByteOrderAndShowTheFirst) {
    // The stored blanks count in the sorting: a blank comes before "D", and capitals come before
    // small letters.
    const QStringList expected{" Apparel ", "Default", "gadgets"};
    EXPECT_EQ(Items(Chooser()), expected);
    EXPECT_EQ(Items(GenChooser()), expected);
    EXPECT_EQ(Chooser()->currentIndex(), 0);
    EXPECT_EQ(GenChooser()->currentIndex(), 0);
    // A name stored with blanks around it is found under the name it shows.
    EXPECT_EQ(Window().nAddOnCategoryID, 3);
    EXPECT_EQ(Words(), QStringList{"wear"});
}

TEST_F(MaintainTabTest, LoadersChooseTheNamedCategoryWithoutRegardToCase) {
    // Choosing a category by name also loads its words, which is why the ID and the grid are
    // checked along with the chooser.
    Window().LoadAddOnCategories("DEFAULT");
    Window().LoadGenCategories("GADGETS");
    EXPECT_EQ(Chooser()->currentText(), "Default");
    EXPECT_EQ(GenChooser()->currentText(), "gadgets");
    EXPECT_EQ(Window().nAddOnCategoryID, 1);
    EXPECT_EQ(Words(), (QStringList{"best", "cheap", "shop"}));
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(MaintainTabTest, WithNoCategoryTheChoosersStayEmptyAndTheWordsAreKept) {
    // Puts three words in the grid first, so there is something that could wrongly be cleared.
    Window().LoadAddOnCategories("Default");
    ASSERT_TRUE(app->SPTExecute("DELETE FROM tCategories"));
    Window().LoadAddOnCategories(QString());
    Window().LoadGenCategories(QString());
    EXPECT_EQ(Chooser()->count(), 0);
    EXPECT_EQ(GenChooser()->count(), 0);
    // The ID still names the deleted category: loading an empty category list leaves the ID and
    // the grid as they were.
    EXPECT_EQ(Window().nAddOnCategoryID, 1);
    EXPECT_EQ(Words().size(), 3);
    EXPECT_TRUE(dialogs.Requests().empty()); // no empty-name alert from the emptied chooser
    Click("cmdCategoryDelete");              // nothing shown, nothing asked
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(MaintainTabTest, ChoosingACategoryShowsItsWords) {
    // Index 2 is the third item, "gadgets"; that its ID is 2 as well is a coincidence.
    Chooser()->setCurrentIndex(2);
    EXPECT_EQ(Window().nAddOnCategoryID, 2);
    EXPECT_EQ(Words(), QStringList{"gizmo"});
}

TEST_F(MaintainTabTest, EditModePutsTheTextFieldInTheChoosersPlace) {
    // Noted before edit mode, since the chooser is about to be moved away and has to come back to
    // exactly this place.
    const QRect chooserPlace = Chooser()->geometry();
    Click("cmdCategoryAdd");
    QLineEdit* field = Control<QLineEdit>("txtCategory");
    EXPECT_TRUE(field->isVisible());
    EXPECT_FALSE(Chooser()->isVisible());
    EXPECT_EQ(field->geometry(), chooserPlace);
    // The chooser is moved past the right edge of the window as well as hidden, so the text field
    // can have its place.
    EXPECT_EQ(Chooser()->x(), Window().width() + 100);
    EXPECT_EQ(field->text(), "New Category");
    // The buttons that change the category or its words are off while a name is being typed; Save
    // and Cancel are the ones left on.
    for (const char* name : {"cmdCategoryAdd", "cmdCategoryDelete", "cmdAddOnDownload", "cmdMaintAddWord",
                             "cmdMaintRemoveWord", "cmdSelectAll", "cmdUnSelectAll"})
        EXPECT_FALSE(Control<QPushButton>(name)->isEnabled()) << name;
    EXPECT_TRUE(Control<QPushButton>("cmdCategorySave")->isEnabled());
    EXPECT_TRUE(Control<QPushButton>("cmdCategoryCancel")->isEnabled());

    // Edit mode lasts across page changes.
    Window().TabPanel1()->SetValue(0);
    Window().TabPanel1()->SetValue(4);
    EXPECT_TRUE(field->isVisible());
    EXPECT_FALSE(Chooser()->isVisible());

    Chooser()->setCurrentIndex(2); // the chooser is out of sight, but a cancel shows the first
    Click("cmdCategoryCancel");
    EXPECT_FALSE(field->isVisible());
    EXPECT_TRUE(Chooser()->isVisible());
    EXPECT_EQ(Chooser()->geometry(), chooserPlace);
    EXPECT_EQ(Chooser()->currentIndex(), 0);
    EXPECT_TRUE(Control<QPushButton>("cmdCategoryAdd")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>("cmdCategorySave")->isEnabled());
    // Changing pages once more shows that cancel ended edit mode itself and did not just hide the
    // field for the page in view.
    Window().TabPanel1()->SetValue(0);
    Window().TabPanel1()->SetValue(4);
    EXPECT_FALSE(field->isVisible());
}

TEST_F(MaintainTabTest, SaveStoresTheCleanedNameAndChoosesItInBothChoosers) {
    // Cleaning drops characters rather than replacing them. In "Café Größe" the é, ö and ß vanish,
    // which leaves "Caf Gre"; the apostrophe and inner blanks stay, and blanks at the ends go. The
    // last case is 301 characters long and must not be cut.
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {"  Pet's Toys!  ", "Pet's Toys"},
        {"Robert'); DROP TABLE tCategories;--", "Robert' DROP TABLE tCategories"},
        {"50% off_deals", "50 offdeals"},
        {QString::fromUtf8("Café Größe"), "Caf Gre"},
        {QString(300, 'z') + "y", QString(300, 'z') + "y"},
    };
    for (const auto& c : cases) {
        Type(c.typed);
        Click("cmdCategorySave");
        EXPECT_EQ(Chooser()->currentText(), c.stored) << qPrintable(c.typed);
        EXPECT_EQ(GenChooser()->currentText(), c.stored) << qPrintable(c.typed);
        EXPECT_FALSE(Control<QLineEdit>("txtCategory")->isVisible()) << qPrintable(c.typed);
        // The name is bound as a parameter because some of the names contain an apostrophe. A
        // count of 1 shows the cleaned name was stored exactly and once.
        EXPECT_EQ(Column("SELECT COUNT(*) FROM tCategories WHERE cName = ?", {c.stored}), QStringList{"1"});
        // The new category becomes the current one and has no words yet, so the grid must be
        // empty.
        EXPECT_TRUE(Words().isEmpty()) << qPrintable(c.typed);
    }
    // The passes share one database: three categories from the fixture and one for each of the
    // five cases.
    EXPECT_EQ(Count("tCategories"), 3 + 5);
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(MaintainTabTest, SaveRefusesAnEmptyOrExistingNameAndStaysInEditMode) {
    // A name with nothing left after cleaning is refused without a message, while a name already
    // taken gets an alert that repeats it as typed. "Def%" would match "Default" if % acted as a
    // wildcard, but it is stored as "Def".
    const struct {
        QString typed;
        QString alert; // empty: none
    } cases[] = {
        {"!!!;;;%%%", ""},
        {"   ", ""},
        {"DEFAULT", "The category DEFAULT already exists."},
        {"apparel", "The category apparel already exists."}, // the stored blanks do not count
        {"Def%", ""},                                        // % is cleaned away: "Def" is new
    };
    for (const auto& c : cases) {
        dialogs.Clear();
        Type(c.typed);
        Click("cmdCategorySave");
        const bool stored = c.typed == "Def%";
        EXPECT_EQ(Control<QLineEdit>("txtCategory")->isVisible(), !stored) << qPrintable(c.typed);
        EXPECT_EQ(dialogs.Texts(), c.alert.isEmpty() ? QStringList() : QStringList{c.alert})
            << qPrintable(c.typed);
        if (!stored) {
            // A refused name stays in the field as typed, so it can be corrected.
            EXPECT_EQ(Control<QLineEdit>("txtCategory")->text(), c.typed);
            // Leaves edit mode, because the next pass clicks cmdCategoryAdd, which is disabled
            // there.
            Click("cmdCategoryCancel");
        }
    }
    // The three categories of the fixture and "Def".
    EXPECT_EQ(Count("tCategories"), 4);
}

TEST_F(MaintainTabTest, DeleteAsksThenRemovesTheCategoryWithItsWordsOnly) {
    Window().LoadAddOnCategories("Default");
    dialogs.Answer("No");
    Click("cmdCategoryDelete");
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    const platform::DialogRequest& question = dialogs.Requests()[0];
    EXPECT_EQ(question.title, "Delete Category?");
    EXPECT_EQ(question.text, "Are you sure you want to delete this category?\n\nDefault");
    EXPECT_EQ(question.icon, platform::DialogRequest::Icon::Question);
    // Escape must choose the answer that deletes nothing.
    EXPECT_EQ(DialogRecorder::EscapeCaption(question), "No");
    EXPECT_EQ(Count("tCategories"), 3);

    dialogs.Answer("Yes");
    Click("cmdCategoryDelete");
    EXPECT_EQ(Column("SELECT cName FROM tCategories ORDER BY cName"), (QStringList{" Apparel ", "gadgets"}));
    // The three words of Default are gone with it; those of the other categories remain.
    EXPECT_EQ(Column("SELECT cWord FROM tAddOnWords ORDER BY ID"), (QStringList{"gizmo", "wear"}));
    // With the chosen category gone, both choosers fall back to the first one left.
    EXPECT_EQ(Chooser()->currentText(), " Apparel ");
    EXPECT_EQ(GenChooser()->currentText(), " Apparel ");
}

// A removed character at an end leaves no blank there: the category is shown, filled and deleted
// under the name it is stored under.
TEST_F(MaintainTabTest, ANameWhoseEndCleaningRemovesIsShownFilledAndDeletedUnderItsOwnName) {
    // Removing the é leaves "Shoes " with a blank at its end, so blanks have to be trimmed after
    // the cleaning and not before it.
    Type(QString::fromUtf8("Shoes \u00e9"));
    Click("cmdCategorySave");
    EXPECT_EQ(Column("SELECT cName FROM tCategories WHERE CategoryID = 4"), QStringList{"Shoes"});
    EXPECT_EQ(Chooser()->currentText(), "Shoes");
    EXPECT_EQ(GenChooser()->currentText(), "Shoes");
    // The fixture uses IDs 1 to 3, so the new category is 4.
    EXPECT_EQ(Window().nAddOnCategoryID, 4);
    AnswerAddWord({"boots"});
    Click("cmdMaintAddWord");
    EXPECT_EQ(Column("SELECT CategoryID FROM tAddOnWords WHERE cWord = 'boots'"), QStringList{"4"});
    EXPECT_EQ(Words(), QStringList{"boots"});

    dialogs.Answer("Yes");
    Click("cmdCategoryDelete");
    EXPECT_EQ(Column("SELECT cName FROM tCategories ORDER BY cName"),
              (QStringList{" Apparel ", "Default", "gadgets"}));
    // "boots" was the sixth word and went with its category, leaving the five of the fixture.
    EXPECT_EQ(Count("tAddOnWords"), 5);
}

// The words and their category are deleted together: when the category cannot be, the words stay.
TEST_F(MaintainTabTest, ACategoryDeleteThatFailsKeepsTheWords) {
    // The trigger aborts the delete from tCategories while words could still be deleted. This
    // catches a delete that removes the words first and does not restore them.
    ASSERT_TRUE(app->SPTExecute("CREATE TRIGGER keepCategories BEFORE DELETE ON tCategories "
                                "BEGIN SELECT RAISE(ABORT, 'categories are kept'); END"));
    Window().LoadAddOnCategories("Default");
    dialogs.Answer("Yes");
    Click("cmdCategoryDelete");
    // Text 0 is the confirmation and text 1 the database's own message. value(1) gives an empty
    // string when there is no second text, so a missing alert fails the check instead of reading
    // past the list.
    EXPECT_EQ(dialogs.Texts().value(1), "categories are kept");
    EXPECT_EQ(Count("tCategories"), 3);
    EXPECT_EQ(Count("tAddOnWords"), 5);
    EXPECT_EQ(Chooser()->currentText(), "Default");
    EXPECT_EQ(Words(), (QStringList{"best", "cheap", "shop"}));
}

TEST_F(MaintainTabTest, DeletingTheLastCategoryLeavesBothChoosersAndTheWordListEmpty) {
    // Leaves "gadgets", whose one word is "gizmo", as the last category.
    ASSERT_TRUE(app->SPTExecute("DELETE FROM tCategories WHERE CategoryID <> 2"));
    Window().LoadAddOnCategories(QString());
    ASSERT_EQ(Words(), QStringList{"gizmo"});
    dialogs.Answer("Yes");
    Click("cmdCategoryDelete");
    EXPECT_EQ(Chooser()->count(), 0);
    EXPECT_EQ(GenChooser()->count(), 0);
    EXPECT_TRUE(Words().isEmpty()); // its words are gone from the database, and from the list
}

TEST_F(MaintainTabTest, CategoryNamesWithWildcardsMatchOnlyThemselves) {
    ASSERT_TRUE(app->SPTExecute("DELETE FROM tCategories"));
    // The names differ just where LIKE would treat a character specially. As a pattern, "a_c" also
    // matches "abc", and "a%" matches all five.
    ASSERT_TRUE(app->SPTExecute("INSERT INTO tCategories (CategoryID, cName) VALUES "
                                "(11, 'abc'), (12, 'a_c'), (13, 'a%'), (14, 'a\\'), (15, 'ab')"));
    // Gives each category one word: "best" goes to 11, "cheap" to 12, "shop" to 13, "gizmo" to 14
    // and "wear" to 15.
    ASSERT_TRUE(app->SPTExecute("UPDATE tAddOnWords SET CategoryID = 10 + ID"));
    const struct {
        const char* name;
        int category;
    } cases[] = {{"a_c", 12}, {"A_C", 12}, {"a%", 13}, {"a\\", 14}, {"abc", 11}};
    for (const auto& c : cases) {
        // Reset before each load, so that an ID left by the previous name cannot pass for a match.
        Window().nAddOnCategoryID = -1;
        Window().LoadAddOnWords(QString(c.name));
        EXPECT_EQ(Window().nAddOnCategoryID, c.category) << c.name;
    }
    // None of these is a stored name, so the ID must stay -1. "%" would match everything as a
    // wildcard, and a\% would find "a%" if the backslash were taken as an escape.
    for (const char* name : {"_", "%", "a\\%"}) {
        Window().nAddOnCategoryID = -1;
        Window().LoadAddOnWords(QString(name));
        EXPECT_EQ(Window().nAddOnCategoryID, -1) << name;
    }
    // Deleting "a_c" and "a%" leaves "abc" and "ab" with their words.
    for (const char* name : {"a_c", "a%"}) {
        Window().LoadAddOnCategories(name);
        dialogs.Answer("Yes");
        Click("cmdCategoryDelete");
    }
    EXPECT_EQ(Column("SELECT cName FROM tCategories ORDER BY CategoryID"), (QStringList{"abc", "a\\", "ab"}));
    // "cheap" and "shop" belonged to the two deleted categories.
    EXPECT_EQ(Column("SELECT cWord FROM tAddOnWords ORDER BY ID"), (QStringList{"best", "gizmo", "wear"}));
}

TEST_F(MaintainTabTest, DownloadAddsTheServicesWordsAndSaysWhetherItDid) {
    // Entries are separated by <br>, and each holds a word, a category and two flags. "Tools" is
    // new, while "Apparel" has to be recognised as the stored " Apparel ", so the choosers gain
    // one item and not two.
    HttpStub service([](const HttpStub::Request&) {
        return HttpStub::Reply::Text(
            "<selectAllAddonWords>ware|Tools|1|0<br>zap|Apparel|0|1</selectAllAddonWords>");
    });
    // The fixture's address cannot be reached. It is kept so that it can be put back, both for the
    // failure check below and at the end.
    const QString closed = app->cBaseURL;
    app->cBaseURL = service.Url("/addons.php");
    Click("cmdAddOnDownload");
    app->cBaseURL = closed;
    EXPECT_EQ(Items(Chooser()), (QStringList{" Apparel ", "Default", "Tools", "gadgets"}));
    EXPECT_EQ(Items(GenChooser()), Items(Chooser()));
    EXPECT_EQ(dialogs.Texts(),
              QStringList{"The latest Add-On words have been downloaded and added to your lists."});

    const QString failed = "The Add-On words could not be downloaded. Please check your Internet connection "
                           "and try again later.";
    dialogs.Clear();
    Click("cmdAddOnDownload"); // the service cannot be reached now
    EXPECT_EQ(dialogs.Texts(), QStringList{failed});

    // These replies arrive but carry no word list, and each must give the same message as a failed
    // connection.
    const QByteArray answers[] = {"<selectAllAddonWords>Not Recognized</selectAllAddonWords>",
                                  "<html>Service Unavailable</html>", ""};
    app->cBaseURL = service.Url("/addons.php");
    for (const QByteArray& answer : answers) {
        service.SetHandler([answer](const HttpStub::Request&) { return HttpStub::Reply::Text(answer); });
        dialogs.Clear();
        Click("cmdAddOnDownload");
        EXPECT_EQ(dialogs.Texts(), QStringList{failed}) << answer.constData();
    }
    app->cBaseURL = closed;
}

TEST_F(MaintainTabTest, HeaderClicksSortAndFlipTheDirectionOfTheSameColumn) {
    Window().LoadAddOnCategories("Default");
    // The clicks build on each other through the stored settings, so their order matters.
    // "best|shop" means that either word may stand there, because both have the same flag and the
    // order of equal rows is not fixed.
    const struct {
        int column;
        QString order, direction;
        QStringList words;
    } clicks[] = {
        {2, "lPrefix", "", {"cheap", "best|shop", "best|shop"}}, // stored cWord: direction kept
        {2, "lPrefix", "DESC", {"best|shop", "best|shop", "cheap"}},
        {3, "lSuffix", "DESC", {"cheap|shop", "cheap|shop", "best"}}, // a new column keeps DESC
        {1, "cWord", "DESC", {"shop", "cheap", "best"}},
        {1, "cWord", "", {"best", "cheap", "shop"}},
        {7, "cWord", "DESC", {"shop", "cheap", "best"}}, // any other column is the word
    };
    // On the first click cWord gives way to lPrefix and the direction stays empty, so "cheap" with
    // flag 0 comes first. The second click on that column flips to DESC and puts "cheap" last.
    for (const auto& click : clicks) {
        Window().AddOnSortOrder(click.column);
        EXPECT_EQ(app->GetSetting("AddOn.Order", ""), click.order) << click.column;
        EXPECT_EQ(app->GetSetting("AddOn.Direction", ""), click.direction) << click.column;
        const QStringList words = Words();
        ASSERT_EQ(words.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(click.words[i].split('|').contains(words[i]))
                << click.column << " " << qPrintable(words.join(","));
    }
}

TEST_F(MaintainTabTest, StoredSortValuesOutsideTheColumnListAreNotRun) {
    Window().LoadAddOnCategories("Default");
    // Sort values end up in the ORDER BY part of the query, where they cannot be bound as
    // parameters. Text that is not a known column or direction must fall back to the word in
    // ascending order, as the list below shows.
    ASSERT_TRUE(app->SaveSetting("AddOn.Order", "cWord; DROP TABLE tAddOnWords"));
    ASSERT_TRUE(app->SaveSetting("AddOn.Direction", "DESC, (SELECT 1)"));
    Window().LoadAddOnWords(1);
    EXPECT_EQ(Words(), (QStringList{"best", "cheap", "shop"}));
    EXPECT_EQ(Count("tAddOnWords"), 5);
    EXPECT_TRUE(dialogs.Requests().empty());
    // Known values are accepted in any case. With DESC on the suffix flag, "cheap" and "shop" come
    // before "best", in either order.
    ASSERT_TRUE(app->SaveSetting("AddOn.Order", "lsuffix"));
    ASSERT_TRUE(app->SaveSetting("AddOn.Direction", "desc"));
    Window().LoadAddOnWords(1);
    EXPECT_TRUE((QStringList{"cheap", "shop"}.contains(Words().first())));
    EXPECT_EQ(Words().last(), "best");
}

TEST_F(MaintainTabTest, HeaderClickWithoutACategoryNameSaysSo) {
    ASSERT_TRUE(app->SPTExecute("DELETE FROM tCategories"));
    Window().LoadAddOnCategories(QString());
    Window().AddOnSortOrder(2);
    // The chosen column is stored even though no words can be loaded for it.
    EXPECT_EQ(app->GetSetting("AddOn.Order", ""), "lPrefix");
    EXPECT_EQ(dialogs.Texts(), QStringList{"Cannot load Add On Words without a category name."});
}

TEST_F(MaintainTabTest, LoadingByAnUnknownNameChangesNothing) {
    Window().LoadAddOnCategories("Default");
    // As patterns, "%" and "_efault" would both find "Default", and the last name would match
    // every row if it were pasted into the SQL text.
    for (const QString& name : {QString("nothing"), QString("%"), QString("_efault"), QString("' OR 1=1 --")})
        Window().LoadAddOnWords(name);
    EXPECT_EQ(Window().nAddOnCategoryID, 1);
    EXPECT_EQ(Words().size(), 3);
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(MaintainTabTest, ATickStoresOneFlagOfOneWordAndThePinnedRowKeepsIt) {
    Window().LoadAddOnCategories("Default");
    REALSQLDataGrid& grid = Window().grdMaintAddOns();
    const plugin::DataGridCell ending = grid.Row(1).Cell(3); // "best", lSuffix 0
    ending.SetValue(1);
    // The handler is called directly after the value is set, in place of a mouse click on the box.
    // It stores the tick: word 1 goes from "10" to "11" and the other four rows keep their flags.
    Window().grdMaintAddOns_CellAction(ending, 3, 1);
    EXPECT_EQ(Column("SELECT lPrefix || lSuffix FROM tAddOnWords ORDER BY ID"),
              (QStringList{"11", "01", "11", "00", "10"}));
    EXPECT_EQ(grid.Row(1).Cell(3).Value(), 1); // pinned: not filled again from the old records
    Window().AddOnSwitchSelect(0, 3, true);    // below row 1: nothing
    // Row 2 is "cheap", whose prefix flag was 0; column 2 holds that flag.
    Window().AddOnSwitchSelect(2, 2, true);
    EXPECT_EQ(Column("SELECT lPrefix FROM tAddOnWords WHERE ID = 2"), QStringList{"1"});
}

TEST_F(MaintainTabTest, SelectAllAndUnSelectAllActOnTheMaintenanceCategoryOnly) {
    Window().LoadAddOnCategories("Default");
    GenChooser()->setCurrentIndex(2); // the generator's category is not the maintenance one
    Click("cmdSelectAll");
    EXPECT_EQ(Flags(), (QStringList{"11", "11", "11"}));
    // "gizmo" and "wear" still have the flags the fixture gave them. The same check follows the
    // unselect, since either button could reach too far.
    EXPECT_EQ(Column("SELECT lPrefix || lSuffix FROM tAddOnWords WHERE CategoryID <> 1 ORDER BY ID"),
              (QStringList{"00", "10"}));
    Click("cmdUnSelectAll");
    EXPECT_EQ(Flags(), (QStringList{"00", "00", "00"}));
    EXPECT_EQ(Column("SELECT lPrefix || lSuffix FROM tAddOnWords WHERE CategoryID <> 1 ORDER BY ID"),
              (QStringList{"00", "10"}));
}

TEST_F(MaintainTabTest, SelectAllWithNoCategoryLoadedChangesNothing) {
    Window().nAddOnCategoryID = -1;
    Window().AddOnSelectAll();
    // Just "shop" had both flags set from the start, so a count of 1 means no row was changed.
    EXPECT_EQ(Column("SELECT COUNT(*) FROM tAddOnWords WHERE lPrefix = 1 AND lSuffix = 1"), QStringList{"1"});
    // The grid is empty afterwards, because no category has the ID -1.
    EXPECT_EQ(Window().grdMaintAddOns().Rows(), 0);
}

TEST_F(MaintainTabTest, AddWordStoresTheWordExactlyAsTyped) {
    Window().LoadAddOnCategories("Default");
    // Unlike category names, words are not cleaned: blanks at the ends, signs, letters outside
    // ASCII and great length are all kept.
    const QString typed[] = {"  O'Neil's  ", "50%; DROP TABLE tAddOnWords;--", QString::fromUtf8("Übergröße"),
                             QString(1000, 'w'), "best"};
    for (const QString& word : typed) {
        AnswerAddWord({word, false, true});
        Click("cmdMaintAddWord");
        EXPECT_EQ(startingWord, "");
        EXPECT_TRUE(startingPrefix);
        EXPECT_FALSE(startingSuffix);
        // The newest row is read because "best" is already there as word 1 with other flags.
        // "0101" stands for no prefix, suffix, not inactive, category 1.
        EXPECT_EQ(Column("SELECT lPrefix || lSuffix || lInactive || CategoryID FROM tAddOnWords "
                         "WHERE cWord = ? ORDER BY ID DESC LIMIT 1",
                         {word}),
                  QStringList{"0101"})
            << qPrintable(word);
    }
    EXPECT_EQ(Count("tAddOnWords"), 5 + 5); // "best" a second time is a second row
    EXPECT_EQ(Words().size(), 3 + 5);
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(MaintainTabTest, AddWordAddsNothingForAnEmptyWordOrCancel) {
    Window().LoadAddOnCategories("Default");
    // The first answer confirms an empty word and the second cancels after typing one. Neither may
    // store a row or raise a message.
    const AddWordAnswer answers[] = {{"", true, false, "cmdOK"}, {"typed", true, true, "cmdCancel"}};
    for (const AddWordAnswer& answer : answers) {
        AnswerAddWord(answer);
        Click("cmdMaintAddWord");
    }
    EXPECT_EQ(Count("tAddOnWords"), 5);
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(MaintainTabTest, AddWordWithoutAnExistingCategoryStoresNothing) {
    bool asked = false;
    // This responder would store "orphan" if the dialog ever appeared, so the test fails visibly
    // when the category is not checked before the dialog is shown.
    platform::SetModalResponder([&asked](QDialog& dialog) {
        asked = true;
        dialog.findChild<QLineEdit*>("txtWord")->setText("orphan");
        dialog.findChild<QPushButton*>("cmdOK")->click();
    });
    // Every category deleted, and none ever loaded.
    ASSERT_TRUE(app->SPTExecute("DELETE FROM tCategories WHERE CategoryID <> 1"));
    Window().LoadAddOnCategories(QString());
    dialogs.Answer("Yes");
    Click("cmdCategoryDelete");
    ASSERT_EQ(Chooser()->count(), 0);
    // Tries the ID left behind by deleting the last category, then the -1 of a window that never
    // loaded one. The list is built before the loop starts, so assigning the ID inside it does not
    // alter the values.
    for (int category : {Window().nAddOnCategoryID, -1}) {
        Window().nAddOnCategoryID = category;
        dialogs.Clear();
        Click("cmdMaintAddWord");
        EXPECT_EQ(dialogs.Texts(),
                  QStringList{"There is no category to add the word to. Please add a category first."});
    }
    EXPECT_FALSE(asked);
    EXPECT_EQ(Column("SELECT COUNT(*) FROM tAddOnWords WHERE cWord = 'orphan'"), QStringList{"0"});
}

TEST_F(MaintainTabTest, AddWordWhoseInsertFailsSaysSo) {
    Window().LoadAddOnCategories("Default");
    // Makes the insert itself fail after the dialog was confirmed, the one step that checks on the
    // word or category cannot prevent.
    ASSERT_TRUE(app->SPTExecute("CREATE TRIGGER refuse BEFORE INSERT ON tAddOnWords "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    AnswerAddWord({"new"});
    Click("cmdMaintAddWord");
    ASSERT_EQ(dialogs.Texts().size(), 2);
    EXPECT_EQ(dialogs.Texts()[1], "There was a problem adding the word to the database table.");
}

TEST_F(MaintainTabTest, RemoveWordAsksThroughMessageBoxAndRemovesTheFirstSelectedWord) {
    Window().LoadAddOnCategories("Default");
    Click("cmdMaintRemoveWord"); // each load clears the selection
    EXPECT_EQ(dialogs.Texts(), QStringList{"No selections from the grid were made. Click on a row first."});

    REALSQLDataGrid& grid = Window().grdMaintAddOns();
    grid.Selection().Set(1, 2); // "cheap"
    dialogs.Clear();
    // The answer names the caption of a button, and this message box has its own captions instead
    // of Yes and No.
    dialogs.Answer("No, Cancel");
    Click("cmdMaintRemoveWord");
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].text, "Confirm that you want to delete:  cheap");
    EXPECT_EQ(dialogs.Requests()[0].title, "Confirm deletion of this word");
    EXPECT_EQ(Count("tAddOnWords"), 5);

    dialogs.Answer("Yes, delete");
    Click("cmdMaintRemoveWord");
    // "cheap" alone is gone, and the grid below has been filled again to match.
    EXPECT_EQ(Column("SELECT cWord FROM tAddOnWords WHERE CategoryID = 1 ORDER BY ID"),
              (QStringList{"best", "shop"}));
    EXPECT_EQ(Words(), (QStringList{"best", "shop"}));
}

TEST_F(MaintainTabTest, ColumnsAreSetUpAsTheListShowsThem) {
    REALSQLDataGrid& grid = Window().grdMaintAddOns();
    EXPECT_EQ(grid.Column(1).Header().Text(), "Add-on Word");
    EXPECT_EQ(grid.Column(2).Header().Text(), "Beginning");
    EXPECT_EQ(grid.Column(3).Header().Text(), "Ending");
    EXPECT_EQ(grid.Column(2).CellFactoryID(), 3);
    EXPECT_EQ(grid.Column(3).CellFactoryID(), 3);
    EXPECT_EQ(grid.Column(2).Width(), 80);
    EXPECT_EQ(grid.Column(3).Width(), 80);
    Window().LoadAddOnCategories("Default");
    // Each row carries the ID of its word as item data, which ties a grid row to its database
    // record whatever the sort order.
    EXPECT_EQ(grid.Row(3).ItemData().toString(), "3");
    // A flag cell has a blank as its text, so its state has to be read through Value, as Flags
    // does.
    EXPECT_EQ(grid.Row(3).CellText(2), " ");
    EXPECT_EQ(Flags(), (QStringList{"10", "01", "11"}));
}

// The dialog on its own, as its caller uses it.
TEST(frmAddWordTest, OkReturnsTheFieldAndTheBoxesCancelAndCloseKeepTheStartingValues) {
    // OK hands back the field unchanged, even when it is empty or blank; turning away an empty
    // word is the caller's part. Cancel and the close box both leave cWord at "start" and the
    // flags at their initial false, whatever was typed.
    const struct {
        const char* button; // nullptr: the close box
        QString typed;
        bool prefix, suffix;
        QString word;
        bool lPrefix, lSuffix;
    } cases[] = {
        {"cmdOK", "   ", false, true, "   ", false, true},
        {"cmdOK", "", true, false, "", true, false},
        {"cmdCancel", "typed", false, true, "start", false, false},
        {nullptr, "typed", false, true, "start", false, false},
    };
    for (const auto& c : cases) {
        frmAddWord dialog;
        // Set before the dialog is shown, because the field is filled from it, as the responder
        // checks.
        dialog.cWord = "start";
        // Capturing the case by reference works because RunModal returns within the same pass.
        platform::SetModalResponder([&c](QDialog& shown) {
            EXPECT_EQ(shown.windowTitle(), "Add Word");
            EXPECT_EQ(shown.size(), QSize(454, 181));
            EXPECT_EQ(shown.findChild<QLineEdit*>("txtWord")->text(), "start");
            shown.findChild<QLineEdit*>("txtWord")->setText(c.typed);
            shown.findChild<QCheckBox*>("chkPrefix")->setChecked(c.prefix);
            shown.findChild<QCheckBox*>("chkSuffix")->setChecked(c.suffix);
            if (c.button)
                shown.findChild<QPushButton*>(c.button)->click();
            else
                shown.close();
        });
        platform::RunModal(dialog);
        // Removed at once, since the responder refers to this pass's case.
        platform::SetModalResponder({});
        // The results are read from the dialog's own fields after it has closed, so the object has
        // to outlive RunModal.
        EXPECT_EQ(dialog.cWord, c.word);
        EXPECT_EQ(dialog.lPrefix, c.lPrefix);
        EXPECT_EQ(dialog.lSuffix, c.lSuffix);
        EXPECT_FALSE(dialog.isVisible());
    }
}
