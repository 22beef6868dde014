// The window's grids used with the mouse, offscreen, through their hosted controls.
#include "core/RecordPages.h"
#include "mainwindow/frmMain.h"
#include "platform/plugin/HostedControl.h"
#include "platform/widgets/TabPanel.h"
#include "tests/mainwindow/WindowFixture.h"
#include "tests/support/AvailabilityService.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/HttpStub.h"
#include "tests/support/QtPrinting.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class GridInteractionTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (ID, cListName, cListKeyword) VALUES "
                                    "(1, 'boots Default ', 'boots'), (2, 'shoes Default ', 'shoes')"));
        ASSERT_TRUE(
            app->SPTExecute("INSERT INTO tDomainNames (ID, DomainListID, cDomainName, lSelected) VALUES "
                            "(1, 2, 'cheapshoes', 0), (2, 2, 'shoes', 0)"));
    }
    plugin::HostedControl* Grid(frmMain& window, const char* name) {
        auto* grid = window.findChild<plugin::HostedControl*>(QLatin1String(name) + "Control");
        EXPECT_TRUE(grid) << name;
        return grid;
    }
    // The middle of a row's first cell: below the header (17) and the frame (2).
    static QPoint RowPoint(int row, int rowHeight, int x = 60) {
        return {x, 2 + 17 + (row - 1) * rowHeight + rowHeight / 2};
    }

    DesktopRecorder desktop;
};

TEST_F(GridInteractionTest, ClickingAListMakesItCurrentAndADoubleClickOpensIt) {
    frmMain& window = frmMain::instance();
    window.TabPanel1()->SetValue(1);
    plugin::HostedControl* lists = Grid(window, "grdDomainLists");
    QCoreApplication::processEvents(); // the first paint: columns and rows
    ASSERT_EQ(window.grdDomainLists().Rows(), 2);
    EXPECT_EQ(window.DomainListID(), 1); // row 1 ("boots") was selected by the load

    QTest::mouseClick(lists, Qt::LeftButton, {}, RowPoint(2, 16));
    EXPECT_EQ(window.grdDomainLists().Selection().FirstSelectedRow(), 2);
    EXPECT_EQ(window.DomainListID(), 2);

    QTest::mouseDClick(lists, Qt::LeftButton, {}, RowPoint(2, 16));
    EXPECT_EQ(window.TabPanel1()->Value(), 2);
    EXPECT_EQ(window.findChild<QLineEdit*>("txtDomainList")->text(), "shoes");
}

TEST_F(GridInteractionTest, TickingANameStoresItAtOnce) {
    frmMain& window = frmMain::instance();
    window.SetDomainListID(2);
    window.TabPanel1()->SetValue(2);
    plugin::HostedControl* names = Grid(window, "grdDomainNames");
    QCoreApplication::processEvents();
    ASSERT_EQ(window.grdDomainNames().Rows(), 2);

    QTest::mouseClick(names, Qt::LeftButton, {}, RowPoint(2, 20, 10)); // the check box of "shoes"
    EXPECT_EQ(Column("SELECT lSelected FROM tDomainNames ORDER BY ID"), (QStringList{"0", "1"}));
    EXPECT_TRUE(window.grdDomainNames().Row(2).Cell(1).Checked());

    // A click on the header of the first column sorts by name, descending on the second click.
    QTest::mouseClick(names, Qt::LeftButton, {}, {60, 10});
    QTest::mouseClick(names, Qt::LeftButton, {}, {60, 10});
    EXPECT_EQ(app->GetSetting("DomainNames.Direction", "?"), "DESC");
    EXPECT_EQ(window.grdDomainNames().Row(1).CellText(1), "shoes");
}

TEST_F(GridInteractionTest, NothingStartsAnotherCheckWhileADoubleClickCheckWaits) {
    HttpStub service;
    qputenv("VANTREL_AVAILABILITY_SERVICE", service.Url("/cknames.php?list=").toUtf8());
    frmMain& window = frmMain::instance();
    qputenv("VANTREL_AVAILABILITY_SERVICE", "http://127.0.0.1:9");
    window.SetDomainListID(2);
    window.TabPanel1()->SetValue(2);
    plugin::HostedControl* names = Grid(window, "grdDomainNames");
    QCoreApplication::processEvents();
    ASSERT_EQ(window.grdDomainNames().Rows(), 2); // cheapshoes, shoes
    ASSERT_TRUE(app->SPTExecute("UPDATE tDomainNames SET lSelected = 1"));
    // Two presses on the status cell of "shoes" for a domain; columns 2 to 9 are 55 wide after
    // the 300 of the name.
    auto cell = [](int column) { return RowPoint(2, 20, 2 + 300 + 55 * (column - 2) + 27); };
    auto doubleClick = [names, cell](int column) {
        for (int press = 0; press < 2; ++press) {
            QTest::mousePress(names, Qt::LeftButton, {}, cell(column));
            QTest::mouseRelease(names, Qt::LeftButton, {}, cell(column));
        }
    };

    service.SetHandler([&](const HttpStub::Request& request) {
        if (service.Requests().size() > 1)
            return HttpStub::Reply::Text(AvailabilityService::Answer(request.target));
        // While the first check waits for this answer, the user lets the button go, double-clicks
        // the ".org" cell and clicks "Selected Domains Available?".
        QTimer::singleShot(0, names, [&] {
            QTest::mouseRelease(names, Qt::LeftButton, {}, cell(2));
            doubleClick(3);
            QTest::mouseClick(window.findChild<QPushButton*>("cmdCheckAvail"), Qt::LeftButton);
        });
        HttpStub::Reply reply = HttpStub::Reply::Text(AvailabilityService::Answer(request.target));
        reply.delayMs = 300;
        return reply;
    });
    doubleClick(2);
    ASSERT_EQ(service.Requests().size(), 1u);
    EXPECT_EQ(service.Requests()[0].Query("list"), "shoes.COM");
    EXPECT_EQ(
        Column("SELECT IFNULL(nComStatus, '-') || IFNULL(nOrgStatus, '-') FROM tDomainNames WHERE ID = 2"),
        QStringList{"2-"});
}

// A list of 5,000 names is shown by reading the pages of the rows on screen only, before and
// after a reload that keeps the scroll position; the rows shown keep their names and ticks.
TEST_F(GridInteractionTest, ABigListReadsOnlyTheRowsItShows) {
    ASSERT_TRUE(
        app->SPTExecute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                        "INSERT INTO tDomainNames (DomainListID, cDomainName, lSelected) "
                        "SELECT 1, 'boots' || printf('%04d', (i * 7919) % 5000), i % 3 = 0 FROM n"));
    frmMain& window = frmMain::instance();
    window.SetDomainListID(1);
    window.TabPanel1()->SetValue(2);
    QCoreApplication::processEvents(); // the first paint: columns and rows
    REALSQLDataGrid& grid = window.grdDomainNames();
    ASSERT_EQ(grid.Rows(), 5000);
    // The rows on screen lie in at most two pages.
    const int mostRead = 2 * RecordPages::kPageRows;
    EXPECT_LE(grid.DataPages()->RowsRead(), mostRead);

    grid.SetVScrollValue(2500);
    QCoreApplication::processEvents();
    auto shown = [&grid] {
        QStringList rows;
        for (int y = 2500; y < 2510; ++y)
            rows << grid.Row(y).CellText(1) + (grid.Row(y).Cell(1).Checked() ? "+" : "-");
        return rows;
    };
    const QStringList before = shown();
    EXPECT_EQ(before.first(), "boots2499+"); // i = 4821, a multiple of 3
    EXPECT_EQ(before[1], "boots2500-");      // i = 2500

    window.TabPanel1()->SetValue(1);
    window.TabPanel1()->SetValue(2); // a reload
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.VScrollValue(), 2500);
    EXPECT_LE(grid.DataPages()->RowsRead(), mostRead);
    EXPECT_EQ(shown(), before);
}
