// The program's view of the grid: loading, and the DataGrid proxies binding by text.
#include "tests/plugin/GridTestHost.h"

#include "platform/plugin/DataGrid.h"
#include "platform/plugin/DataGridPicture.h"
#include "platform/plugin/GridBindings.h"
#include "platform/plugin/HostClass.h"
#include "platform/plugin/HostSettings.h"
#include "platform/plugin/HostStrings.h"
#include "platform/plugin/PluginLoader.h"
#include "platform/plugin/PluginRefs.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

namespace {

using plugin::DataGrid;

// Calls the class's redraw function directly, as a host would, so a test decides itself when a
// paint happens.
void Paint(const DataGrid& grid) {
    plugin::ClassOf(grid.Instance())->behaviour->redrawFunction(grid.Instance());
}

TEST(Loading, TheGridPluginLoadsOnceAndIsFoundBesideTheProgram) {
    gridtest::Grid();
    // The path does not exist, yet the call gives back the library already loaded: once the grid
    // is there, a further load does not look at the path.
    const plugin::PluginLoadResult again = plugin::LoadGridPlugin(QStringLiteral("/nowhere/gridplugin.so"));
    EXPECT_EQ(again.library, plugin::GridLibrary());
    EXPECT_EQ(plugin::GridPluginBesideExecutable(),
              QDir(QCoreApplication::applicationDirPath()).filePath("gridplugin.so"));
}

TEST(Loading, FailuresNameWhatIsMissing) {
    const plugin::PluginLoadResult missingFile =
        plugin::LoadPluginLibrary(QStringLiteral("/nowhere/grid.so"));
    EXPECT_FALSE(missingFile);
    EXPECT_TRUE(missingFile.error.contains("/nowhere/grid.so"));

    // This library exists and loads but lacks the plugin entry point, so the error must name
    // REALPluginMain and not the file. The test relies on the library being at this path.
    const plugin::PluginLoadResult noEntry =
        plugin::LoadPluginLibrary(QStringLiteral("/lib/x86_64-linux-gnu/libm.so.6"));
    EXPECT_FALSE(noEntry);
    EXPECT_TRUE(noEntry.error.contains("REALPluginMain")) << noEntry.error.toStdString();

    // Makes sure real bindings are in force first. Binding against the empty library must then
    // fail without replacing them, not even in part.
    gridtest::Grid();
    plugin::PluginLibrary empty("empty");
    QString error;
    EXPECT_FALSE(plugin::BindGridMembers(empty, &error));
    EXPECT_TRUE(error.contains("DataGrid")) << error.toStdString();
    EXPECT_NE(plugin::Bindings().Row, nullptr); // the bindings in force stay
}

// U+FEFF at the start of a text is easily taken for a byte order mark and dropped in a conversion.
// Here it has to survive both ways, also alone, where losing it would give an empty text.
TEST(HostStrings, TextsComeBackExactly) {
    for (const QString& text :
         {QStringLiteral("\uFEFF"), QStringLiteral("\uFEFFname"), QStringLiteral("\uFEFF\uFEFF\u00fc")}) {
        const plugin::StringRef string = plugin::StringRef::Adopt(plugin::StringFromQString(text));
        // The message shows the length, since the character itself is invisible in a failure.
        EXPECT_EQ(plugin::StringToQString(string.get()), text) << text.size();
    }
}

// A grid of the program's kind: rows filled from RequestRowData through the proxies.
class Proxies : public testing::Test {
protected:
    void SetUp() override {
        gridtest::Grid();
        // Runs when the grid needs a row it has not filled yet. Row 7 gets the text "name 7", the
        // item data "70" and the value 1 in column 2, which a check box cell shows as checked.
        grid.events.RequestRowData = [this](int n, plugin::DataGridRow& row) {
            ++requests;
            row.CellText(1, QStringLiteral("name %1").arg(n));
            row.SetItemData(QString::number(n * 10));
            row.WritableCell(2).SetValue(1);
        };
        grid.events.SelectionChanged = [this] { ++selectionChanges; };
        grid.events.ControlCreated = [this] {
            ++created;
            grid.Column(1).Header().SetText("Domain");
        };
    }

    DataGrid grid;
    // Number of rows filled, which shows whether rows are loaded on demand and kept.
    int requests = 0;
    int selectionChanges = 0;
    int created = 0;
};

TEST_F(Proxies, RowsAreFilledAndReadBack) {
    grid.SetInteger("Cols", 3);
    grid.Open();
    grid.Column(2).SetCellFactoryID(3);
    grid.ReQuery(20, true);
    EXPECT_EQ(grid.Rows(), 20);
    const plugin::DataGridRow row = grid.Row(7);
    // Twenty rows exist, but only the one asked for has been filled.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(row.CellText(1), "name 7");
    EXPECT_EQ(row.ItemData().toString(), "70");
    EXPECT_TRUE(row.Cell(2).Checked());
    // Rows count from 1. Row 0 gives a null proxy and cell 0 of a real row an empty text, so
    // neither needs a check before reading.
    EXPECT_TRUE(grid.Row(0).IsNull());
    EXPECT_EQ(row.CellText(0), "");
}

// The event belongs to the first paint and not to Open, and the second paint does not repeat it.
// The three rows are also filled just once, so requests is 3 and not 6.
TEST_F(Proxies, ControlCreatedComesWithTheFirstPaint) {
    grid.Open();
    grid.SetRows(3);
    Paint(grid);
    Paint(grid);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(grid.Column(1).Header().Text(), "Domain");
    EXPECT_EQ(requests, 3);
}

TEST_F(Proxies, ColumnsAndSelection) {
    grid.Open();
    const plugin::DataGridColumn column = grid.Column(1);
    column.SetMinWidth(30);
    column.SetWidth(10);
    // A width below the minimum is raised to it: 10 becomes 30.
    EXPECT_EQ(column.Width(), 30);
    column.SetAlignment(-1);
    EXPECT_EQ(column.Alignment(), -1);
    EXPECT_TRUE(grid.Column(4).IsNull());

    grid.SetBoolean("SelectEntireRow", true);
    grid.Selection().Set(1, 2);
    grid.Selection().Set(1, 2);
    // The second call sets the cell that is already selected, so it raises no event.
    EXPECT_EQ(selectionChanges, 1);
    EXPECT_EQ(grid.Selection().FirstSelectedRow(), 2);
    EXPECT_EQ(grid.Selection().LastSelectedRow(), 2);
}

// While the lock is on, changes ask for no redraw; taking it off asks for one, whatever happened
// in between. On a tab page that is not shown the request is left out, so the count stays at one
// more than before.
TEST_F(Proxies, LockDrawingBracketsABulkChange) {
    grid.Open();
    Paint(grid);
    const int refreshes = grid.State()->refreshRequests;
    grid.SetLockDrawing(true);
    grid.ReQuery(10, true);
    EXPECT_TRUE(grid.LockDrawing());
    grid.SetLockDrawing(false); // composited window: the host redraws once
    EXPECT_EQ(grid.State()->refreshRequests, refreshes + 1);

    grid.State()->tabPageShown = false;
    grid.SetLockDrawing(true);
    grid.SetLockDrawing(false);
    EXPECT_EQ(grid.State()->refreshRequests, refreshes + 1);
}

TEST_F(Proxies, PicturesGoIntoExtendedCells) {
    grid.Open();
    grid.Column(1).SetCellFactoryID(1);
    grid.ReQuery(5, true);
    // The numbers 20 and 1 are the picture's left and top inside the cell. They are read back
    // below through the object the cell returns, which shows that the position travels with the
    // picture.
    const plugin::DataGridPicture picture(QImage(16, 16, QImage::Format_ARGB32), 20, 1);
    ASSERT_FALSE(picture.IsNull());
    const plugin::DataGridCell cell = grid.Row(1).WritableCell(1);
    cell.SetImage(picture);
    const plugin::ObjectRef shown =
        plugin::ObjectRef::Adopt(gridtest::Property("DataGridCell", "Image").Object(cell.Object()));
    EXPECT_EQ(gridtest::Property("DataGridPicture", "Left").Integer(shown.get()), 20);
    EXPECT_EQ(gridtest::Property("DataGridPicture", "Top").Integer(shown.get()), 1);
}

// The first group is read before Open and so shows the values a new grid starts with. Values set
// before Open are kept by it.
TEST_F(Proxies, DesignPropertiesHaveTheirDefaults) {
    EXPECT_EQ(grid.Integer("Cols"), 3);
    EXPECT_EQ(grid.Integer("Rows"), 3);
    EXPECT_EQ(grid.Integer("DefaultRowHeight"), 16);
    EXPECT_EQ(grid.String("StartupMacFont"), "Geneva");
    EXPECT_EQ(grid.String("StartupWin32Font"), "System");
    EXPECT_EQ(grid.Integer("StartupLinuxFontSize"), 9);
    EXPECT_EQ(grid.Integer("CellOddColor"), 0xFFFFFF);
    EXPECT_EQ(grid.Integer("EvenBackColor"), 0xDEDEDE);
    EXPECT_TRUE(grid.Boolean("HasHeader"));
    EXPECT_FALSE(grid.Boolean("LiveScroll"));
    grid.SetString("StartupMacFont", "Monaco");
    grid.SetInteger("DefaultRowHeight", 20);
    grid.Open();
    EXPECT_EQ(grid.Integer("DefaultRowHeight"), 20);
    const plugin::ObjectRef style = plugin::ObjectRef::Adopt(gridtest::Bind<REALobject (*)(REALobject)>(
        "DataGrid.GetHeaderDefaultStyle() as DataGridStyle")(grid.Instance()));
    // The startup font set before Open reaches the header's default style, which is bold as well.
    EXPECT_EQ(gridtest::Property("DataGridStyle", "FontName").String(style.get()), "Monaco");
    EXPECT_TRUE(gridtest::Property("DataGridStyle", "FontBold").Boolean(style.get()));
}

// The record-set grid answers RequestRowData itself and raises its own event instead.
class SubclassGrid : public DataGrid {
public:
    // Fills the subclass's own set of handlers and leaves the public events free for whoever uses
    // the grid.
    SubclassGrid() {
        subclassEvents.RequestRowData = [this](int n, plugin::DataGridRow& row) {
            row.CellText(1, QStringLiteral("from the subclass %1").arg(n));
            ++subclassRequests;
        };
    }
    int subclassRequests = 0;
};

// Both handlers are set, but for one row just the subclass's handler runs: its count is 1, the
// other stays 0, and the text comes from the subclass.
TEST(SubclassEvents, ASubclassHandlerTakesPrecedence) {
    gridtest::Grid();
    SubclassGrid grid;
    int instanceRequests = 0;
    grid.events.RequestRowData = [&](int, plugin::DataGridRow&) { ++instanceRequests; };
    grid.Open();
    EXPECT_EQ(grid.Row(1).CellText(1), "from the subclass 1");
    EXPECT_EQ(grid.subclassRequests, 1);
    EXPECT_EQ(instanceRequests, 0);
}

// Part 0 is the header's height, 17, or 0 once the header is off. Parts 1 and 2 are read after a
// paint and come to 100 - 2 - 16 = 82 and 150 - 1 - 16 = 133.
TEST(GridMeasures, HeaderAndScrollBarMeasures) {
    gridtest::RecordingGrid grid;
    auto measure = gridtest::Bind<RBInteger (*)(REALobject, RBInteger)>(
        "DataGrid.GetMeasure(part as Integer)  as Integer");
    EXPECT_EQ(measure(grid.control, 0), 17);
    EXPECT_EQ(measure(grid.control, 3), 0);
    EXPECT_EQ(measure(grid.control, 10), 16);
    grid.SetBoolean("HasHeader", false);
    EXPECT_EQ(measure(grid.control, 0), 0);
    grid.Paint();
    EXPECT_EQ(measure(grid.control, 1), 100 - 2 - 16);
    EXPECT_EQ(measure(grid.control, 2), 150 - 1 - 16);
}

TEST(GridMeasures, RowsOnScreenCountsWholeRowsFromTheFirstVisible) {
    gridtest::RecordingGrid grid(true, false);
    auto rowsOnScreen = gridtest::Bind<RBInteger (*)(REALobject)>("DataGrid.RowsOnScreen() as Integer");
    grid.SetInteger("Rows", 0);
    EXPECT_EQ(rowsOnScreen(grid.control), 0);
    grid.SetInteger("Rows", 100);
    grid.Paint(); // data rect 84 high: rows end at 33, 49, 65, 81 before the limit 85
    // A fifth row would end at 97, past the limit, and a row that is cut off does not count.
    EXPECT_EQ(rowsOnScreen(grid.control), 4);
    grid.SetInteger("Rows", 2);
    // With fewer rows than would fit, the number of rows is the answer.
    EXPECT_EQ(rowsOnScreen(grid.control), 2);
}

// A setter asks for a redraw when the stored value changes what is drawn. For FreezeCols, -1 is
// raised to 0, which is the current value, so nothing is redrawn; 2 is a change and adds one.
TEST(GridProperties, SetterRules) {
    gridtest::RecordingGrid grid;
    grid.SetInteger("FreezeCols", -1);
    EXPECT_EQ(grid.Integer("FreezeCols"), 0);
    grid.SetInteger("FreezeCols", 0);
    EXPECT_EQ(grid.State().invalidations, 0);
    grid.SetInteger("FreezeCols", 2);
    EXPECT_EQ(grid.State().invalidations, 1);

    auto drawCell = gridtest::Bind<void (*)(REALobject, RBInteger, RBInteger)>(
        "DataGrid.DrawCell(x as Integer,y as Integer)");
    // The cell's numbers are not checked against the grid: even -5 and 999 ask for a redraw.
    drawCell(grid.control, -5, 999);
    EXPECT_EQ(grid.State().invalidations, 2);

    grid.SetInteger("SelectionColor", 0x112233); // switch off: no recomputation
    EXPECT_EQ(grid.State().invalidations, 2);
    // The colour stored before takes effect now, and this is the moment that costs a redraw.
    grid.SetBoolean("HasSelectionColor", true);
    EXPECT_EQ(grid.State().invalidations, 3);
    EXPECT_EQ(grid.Integer("SelectionColor"), 0x112233);

    grid.SetInteger("SortIndicatorColumn", 4);
    grid.SetBoolean("SortedBackwardsFlag", true);
    EXPECT_EQ(grid.Integer("SortIndicatorColumn"), 4);
    EXPECT_TRUE(grid.Boolean("SortedBackwardsFlag"));
    // Both sort values are stored without a redraw, so the count is still 3.
    EXPECT_EQ(grid.State().invalidations, 3);
}

TEST(GridProperties, ScrollValuesBeforeTheFirstPaintAreDropped) {
    gridtest::RecordingGrid grid;
    grid.SetInteger("VScrollValue", 5);
    EXPECT_EQ(grid.Integer("VScrollValue"), 1);
}

TEST(GridProperties, InTheDesignEnvironmentAnOpenedGridStartsLocked) {
    gridtest::Grid();
    // A setting shared by all grids. It is switched off just while the grid is created and put
    // back before the check, so that later tests run as in the finished program.
    plugin::CurrentHostSettings().inRuntime = false;
    gridtest::RecordingGrid grid;
    plugin::CurrentHostSettings().inRuntime = true;
    EXPECT_TRUE(grid.Boolean("LockDrawing"));
}

} // namespace
