// The main window frame, its open sequence and the menu bar, offscreen.
#include "core/App.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/MenuBar1.h"
#include "platform/LongOperation.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/DialogRecorder.h"

#include "platform/widgets/TabPanel.h"
#include "tests/support/QtPrinting.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// Turns a menu into strings that can be compared in one step. A separator becomes "-", another
// item its text, a blank and its shortcut, so an item without a shortcut ends in a blank, as
// "&Delete " does below.
QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* item : menu->actions())
        captions << (item->isSeparator() ? QStringLiteral("-")
                                         : item->text() + " " + item->shortcut().toString());
    return captions;
}

} // namespace

// Gives each test a new database file and a running App, but no window. A test first queues its
// dialog answers or inserts rows and then calls OpenWindow, because the open sequence reads the
// database and may ask a question.
class MainWindowTest : public testing::Test {
protected:
    // The file is removed before the App exists, so rows left by an interrupted run cannot change
    // whether the first-run question appears.
    void SetUp() override {
        RemoveDatabaseFile();
        app = std::make_unique<App>();
        app->Setup();
        app->OpenDatabase();
    }
    // Takes things down in reverse: the window, then the App with its database, and the file last,
    // when nothing holds it open.
    void TearDown() override {
        frmMain::destroyInstance();
        app.reset();
        RemoveDatabaseFile();
    }
    // The first call creates the window and runs its open sequence. Later calls return the same
    // window until destroyInstance.
    frmMain& OpenWindow() { return frmMain::instance(); }

    DialogRecorder dialogs;
    DesktopRecorder desktop;
    std::unique_ptr<App> app;
};

TEST_F(MainWindowTest, FrameHasItsDesignValues) {
    // The new database has no stored list, so opening the window asks the first-run question; "No"
    // leaves the first tab showing.
    dialogs.Answer("No");
    frmMain& window = OpenWindow();
    EXPECT_EQ(window.windowTitle(), "Lantrow Vantrel");
    EXPECT_EQ(window.centralWidget()->size(), QSize(837, 600));
    EXPECT_EQ(window.TabPanel1()->geometry(), QRect(8, 14, 821, 536));
    EXPECT_EQ(window.TabPanel1()->tabs(), (QStringList{"Main", "Lists", "Generate Domain Names",
                                                       "Register Domain Names", "Maintain Add-On Words"}));
    EXPECT_EQ(window.lblHearFromYou1()->text(), "Click here");
    EXPECT_EQ(window.lblHearFromYou2()->text(), "to contact us with your great ideas on how to make this "
                                                "product even better.  We want to hear from you!");
    EXPECT_EQ(window.cmdClose()->text(), "Close");
    EXPECT_EQ(window.cmdClose()->geometry(), QRect(749, 570, 80, 28));
    EXPECT_EQ(window.cName, "frmMain");
    EXPECT_EQ(window.DomainListID(), 0);
    // The open sequence has loaded the maintenance chooser and measured the welcome caption.
    EXPECT_EQ(window.nAddOnCategoryID, 1);
    EXPECT_GT(window.nMainWelcomeLength, 1);
    EXPECT_TRUE(window.cURLBase.endsWith("/cknames.php?list=") ||
                window.cURLBase.startsWith("http://127.0.0.1"));
}

TEST_F(MainWindowTest, ControlsFollowTheirLocksWhenResized) {
    dialogs.Answer("No");
    frmMain& window = OpenWindow();
    // The whole gain goes to the central widget: 837 + 200 = 1037 and 600 + 100 = 700.
    window.resize(window.size() + QSize(200, 100));
    QCoreApplication::processEvents();
    ASSERT_EQ(window.centralWidget()->size(), QSize(1037, 700));
    // The panel keeps its corner and stretches both ways: 821 + 200 = 1021, 536 + 100 = 636. The
    // Close button below moves instead: 749 + 200 = 949, 570 + 100 = 670, with its size kept.
    EXPECT_EQ(window.TabPanel1()->geometry(), QRect(8, 14, 1021, 636));
    EXPECT_EQ(window.cmdClose()->geometry(), QRect(949, 670, 80, 28));
    EXPECT_EQ(window.lblHearFromYou1()->geometry(), QRect(8, 651, 74, 20));
    EXPECT_EQ(window.lblHearFromYou2()->geometry(), QRect(86, 651, 937, 20));
    EXPECT_EQ(window.lblCopyright()->geometry(), QRect(8, 680, 692, 20));
}

TEST_F(MainWindowTest, FirstRunAsksOnANewDatabaseAndYesOpensTheGenerateTab) {
    const struct {
        const char* answer;
        // Tabs count from 0, so 2 is "Generate Domain Names" and 0 is "Main".
        int tab;
    } cases[] = {{"Yes", 2}, {"No", 0}};
    for (const auto& c : cases) {
        // Drops the previous pass's question, so that Requests()[0] belongs to the window opened
        // now.
        dialogs.Clear();
        dialogs.Answer(c.answer);
        frmMain& window = OpenWindow();
        ASSERT_EQ(dialogs.Requests().size(), 1u);
        const auto& question = dialogs.Requests()[0];
        EXPECT_EQ(
            question.text,
            "This appears to be a new install - do you want to start by adding a new Domain Name list now?");
        EXPECT_EQ(question.title, "Please confirm");
        EXPECT_EQ(question.buttons, (QStringList{"Yes", "No"}));
        EXPECT_EQ(DialogRecorder::EscapeCaption(question), "No");
        EXPECT_EQ(window.TabPanel1()->Value(), c.tab) << c.answer;
        // Without this the next pass would get the same window back and no question would be
        // asked. The question does come again after "Yes", since that answer alone stores no list.
        frmMain::destroyInstance();
    }
}

TEST_F(MainWindowTest, NoQuestionWhenAListExists) {
    // The row must be there before the window opens, because the check for lists is part of
    // opening.
    ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (cListName) VALUES ('shoes')"));
    frmMain& window = OpenWindow();
    EXPECT_TRUE(dialogs.Requests().empty());
    EXPECT_EQ(window.TabPanel1()->Value(), 0);
}

TEST_F(MainWindowTest, EscapePressesCloseAndTheWindowCloses) {
    dialogs.Answer("No");
    frmMain& window = OpenWindow();
    // If the window had never been shown, the check after the key press would pass without proving
    // anything.
    ASSERT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// Escape goes to what is open first: the popup takes it and closes; the window stays. (With
// nothing open it presses Close, as the test above shows.)
TEST_F(MainWindowTest, EscapeClosesAnOpenListOrMenuAndTheWindowStays) {
    dialogs.Answer("No");
    frmMain& window = OpenWindow();
    const struct {
        int tab;
        const char* control;
    } cases[] = {{4, "cboCategory"}, {2, "cboGenCategory"}, {0, nullptr /* the File menu */}};
    for (const auto& c : cases) {
        // The control's page has to be showing before its list can drop down.
        window.TabPanel1()->SetValue(c.tab);
        if (c.control) {
            auto* list = window.findChild<QComboBox*>(c.control);
            list->setFocus();
            list->showPopup();
        } else {
            MenuBar1::instance().FileMenu()->popup(window.mapToGlobal(QPoint(10, 10)));
        }
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_TRUE(popup) << c.tab;
        // The key is sent to the popup's native window, so it takes Qt's usual route for key
        // events instead of being handed to a chosen widget.
        QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(popup->isVisible()) << c.tab;
        EXPECT_FALSE(QApplication::activePopupWidget()) << c.tab;
        EXPECT_TRUE(window.isVisible()) << c.tab;
    }
}

TEST_F(MainWindowTest, ContactLabelsOpenTheContactPageOncePerPress) {
    dialogs.Answer("No");
    frmMain& window = OpenWindow();
    EXPECT_EQ(window.lblHearFromYou1()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(window.lblHearFromYou1(), Qt::LeftButton);
    // A press without a release is enough. The full click above and this press give two addresses
    // in total, so the release adds none.
    QTest::mousePress(window.lblHearFromYou2(), Qt::LeftButton);
    ASSERT_EQ(desktop.openedUrls.size(), 2u);
    EXPECT_TRUE(desktop.openedUrls[0].toString().endsWith("/contact.html"));
    EXPECT_EQ(desktop.openedUrls[0], desktop.openedUrls[1]);
}

TEST_F(MainWindowTest, MenuBarIsMadeOnceWithFileAndEdit) {
    MenuBar1& bar = MenuBar1::instance();
    EXPECT_EQ(&MenuBar1::instance(), &bar);
    ASSERT_EQ(bar.actions().size(), 2);
    EXPECT_EQ(bar.FileMenu()->title(), "&File");
    EXPECT_EQ(bar.EditMenu()->title(), "&Edit");
    EXPECT_EQ(Captions(bar.FileMenu()), QStringList{"&Quit Ctrl+Q"});
    EXPECT_EQ(Captions(bar.EditMenu()),
              (QStringList{"&Undo Ctrl+Z", "-", "Cu&t Ctrl+X", "&Copy Ctrl+C", "&Paste Ctrl+V", "&Delete ",
                           "-", "Select &All Ctrl+A"}));
    dialogs.Answer("No");
    frmMain& window = OpenWindow();
    EXPECT_EQ(window.menuBar(), &bar);
    frmMain::destroyInstance();
    // A QMainWindow takes ownership of the menu bar it is given, so the bar has to be released
    // before the window is destroyed. The same address with two menus shows that it outlived the
    // window.
    EXPECT_EQ(&MenuBar1::instance(), &bar);
    EXPECT_EQ(bar.actions().size(), 2);
}

TEST(StartUpTest, DatabaseThatCannotBeOpenedEndsTheRunWithoutAWindow) {
    RemoveDatabaseFile();
    {
        // The inner block closes the file, which writes the text to disk before the App tries to
        // open it.
        QFile file(App::DatabasePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database, just text that is long enough to be read as a header......");
    }
    DialogRecorder dialogs;
    bool windowShown = false;
    int exitCode = 0;
    {
        App app;
        // Stands in for the real main window and records whether start-up got that far.
        app.SetMainWindowFactory([&windowShown] { windowShown = true; });
        exitCode = app.Run();
        // The helper objects are made before the database is opened, so they exist even when
        // opening fails.
        EXPECT_TRUE(app.oCTUtils && app.oVFP);
    }
    RemoveDatabaseFile();
    EXPECT_NE(exitCode, 0);
    EXPECT_FALSE(windowShown);
    EXPECT_EQ(dialogs.Texts(), QStringList{"There was an error connecting to the database."});
}

TEST(StartUpTest, OpenEventSetsUpOpensTheDatabaseAndShowsTheWindow) {
    RemoveDatabaseFile();
    DialogRecorder dialogs;
    bool windowShown = false;
    {
        App app;
        // The checks run inside the factory because this is the moment at which a window would
        // rely on the open database.
        app.SetMainWindowFactory([&] {
            windowShown = true;
            EXPECT_TRUE(app.oCTUtils && app.oVFP && app.oDB && app.oDB->IsConnected());
            // The empty default keeps a missing setting from passing as "3".
            EXPECT_EQ(app.GetSetting("DBVersion", ""), "3");
            // Ends the event loop; without it Run would not return.
            app.Quit(0);
        });
        EXPECT_EQ(app.Run(), 0);
    }
    RemoveDatabaseFile();
    EXPECT_TRUE(windowShown);
}

TEST_F(MainWindowTest, CloseDuringALongOperationAsksToStopItAndClosesOnceItHasEnded) {
    dialogs.Answer("No");
    frmMain& window = OpenWindow();
    // Queued after the window has opened, so the first-run question takes "No" and the close
    // question takes "Stop".
    dialogs.Answer("Stop");
    {
        // The operation lasts as long as this object. Closing meanwhile only requests the stop,
        // and the window stays until the block ends.
        const platform::LongOperation download(QStringLiteral("downloading"));
        window.close();
        EXPECT_TRUE(platform::LongOperation::StopRequested());
        EXPECT_TRUE(window.isVisible());
    }
    // The postponed close is carried out by the event loop, so events must run before the window
    // is gone.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(dialogs.Texts().last(), "Stop downloading?");
}

// Pictures of each tab, offscreen, for a person to look at: <build>/screenshots/tab<N>.png.
TEST_F(MainWindowTest, SavesAPictureOfEachTab) {
    dialogs.Answer("No");
    frmMain& window = OpenWindow();
    // Saving a picture does not create missing folders.
    QDir().mkpath(SCREENSHOT_FOLDER);
    for (int tab = 0; tab < 5; ++tab) {
        window.TabPanel1()->SetValue(tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.grab().save(QStringLiteral(SCREENSHOT_FOLDER "/tab%1.png").arg(tab)));
    }
}

TEST_F(MainWindowTest, InputWaitsWhileALongOperationRuns) {
    dialogs.Answer("No");
    frmMain& window = OpenWindow();
    QPushButton* addList = window.findChild<QPushButton*>("cmdAddList");
    window.TabPanel1()->SetValue(1);
    {
        const platform::LongOperation generation(QStringLiteral("generation"));
        // The same click is repeated after the operation has ended and then reaches tab 2, which
        // shows that the button works and that the running operation held this one off.
        QTest::mouseClick(addList, Qt::LeftButton);
        EXPECT_EQ(window.TabPanel1()->Value(), 1); // the click did not start "Add List"
    }
    QTest::mouseClick(addList, Qt::LeftButton);
    EXPECT_EQ(window.TabPanel1()->Value(), 2);
}
