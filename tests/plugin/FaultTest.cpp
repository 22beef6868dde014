// Owners that call back into the grid from RequestRowData, and the references every
// object gives back when the grid is closed and destroyed.
#include "tests/plugin/GridTestHost.h"

#include "platform/graphics/CurrentPort.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using gridtest::Bind;
using gridtest::RecordingGrid;
using gridtest::RowCellText;
using gridtest::SetRowCellText;
using plugin::ObjectRef;

// A grid of 100 rows that has painted once (rows 1 to 5 cached).
class Reentrant : public testing::Test {
protected:
    // The first paint fills the cache and logs its requests. Clearing the log afterwards means
    // that a test sees only the requests it causes.
    void SetUp() override {
        grid.SetInteger("Rows", 100);
        grid.Paint();
        grid.ClearLog();
    }

    // Marks one cached row as out of date, so that the next paint or Row() call raises
    // RequestRowData for it again.
    void Invalidate(int row) const {
        Bind<void (*)(REALobject, RBInteger)>("DataGrid.InvalidateRow(rowNumber as Integer)")(grid.control,
                                                                                              row);
    }

    RecordingGrid grid;
};

TEST_F(Reentrant, AHandlerAskingForItsOwnRowGetsItWithoutANewRequest) {
    Invalidate(3);
    grid.onRequestRowData = [&](int n, REALobject row) {
        SetRowCellText(row, 1, "through the event");
        // Runs while row 3 is still being requested. It must return the row being filled; a second
        // request from here would call this handler again without end.
        const ObjectRef same = grid.Row(n);
        SetRowCellText(same.get(), 2, "through Row()");
    };
    grid.Paint();
    EXPECT_EQ(grid.RequestedRows(), (std::vector<int>{3}));
    // With no handler left, a further request could not write these texts again, so what is read
    // below must come from the cached row.
    grid.onRequestRowData = nullptr;
    const ObjectRef row = grid.Row(3);
    EXPECT_EQ(RowCellText(row.get(), 1), "through the event");
    EXPECT_EQ(RowCellText(row.get(), 2), "through Row()");
}

TEST_F(Reentrant, ANestedRequestForAnotherRowLeavesTheOuterRowInPlace) {
    // Row(40) calls this with n = 40, which asks for row 41 and so enters the handler a second
    // time with n = 41. That inner call fills its row and returns, and the outer call then writes
    // to row 40. The nested request must not have replaced or freed the outer row.
    grid.onRequestRowData = [&](int n, REALobject row) {
        if (n == 40)
            grid.Row(41);
        SetRowCellText(row, 1, QStringLiteral("row %1").arg(n));
    };
    const ObjectRef outer = grid.Row(40);
    EXPECT_EQ(grid.RequestedRows(), (std::vector<int>{40, 41}));
    EXPECT_EQ(RowCellText(outer.get(), 1), "row 40");
    EXPECT_EQ(RowCellText(grid.Row(41).get(), 1), "row 41");
}

TEST_F(Reentrant, ARowAskedForEarlierInAPassIsNotRequestedTwice) {
    Invalidate(2);
    Invalidate(4);
    // Painting reaches row 2 first, and its handler fetches row 4 early. When the pass gets to row
    // 4 it is already filled, so the log holds 2, 4 and not 2, 4, 4. The inner call for row 4
    // writes nothing, which leaves "written early" standing.
    grid.onRequestRowData = [&](int n, REALobject row) {
        if (n == 2)
            SetRowCellText(grid.Row(4).get(), 1, "written early");
        (void)row;
    };
    grid.Paint();
    EXPECT_EQ(grid.RequestedRows(), (std::vector<int>{2, 4}));
    grid.onRequestRowData = nullptr;
    grid.Paint();
    EXPECT_EQ(RowCellText(grid.Row(4).get(), 1), "written early");
}

TEST_F(Reentrant, ReQueryInsideAHandlerDoesNotFreeTheRowsInUse) {
    Invalidate(2);
    // ReQuery clears the cache while row 2 is being filled and the paint is still running. The
    // write after it needs the row to be alive still, so the pass must hold its own reference.
    grid.onRequestRowData = [&](int n, REALobject row) {
        if (n == 2)
            grid.ReQuery(50, true);
        SetRowCellText(row, 1, "still alive");
    };
    grid.Paint();
    EXPECT_EQ(grid.Integer("Rows"), 50);
    grid.onRequestRowData = nullptr;
    // One more paint over the cleared cache; it passes by completing.
    grid.Paint();
}

TEST_F(Reentrant, RecreateOnTheEventsRowKeepsTheCachedRow) {
    Invalidate(2);
    auto recreate = Bind<void (*)(REALobject)>("DataGridRow.Recreate()");
    // Recreate parts the handle given to the event from the row in the cache. The first text was
    // written before that, so it is the one the grid keeps.
    grid.onRequestRowData = [&](int, REALobject row) {
        SetRowCellText(row, 1, "before");
        recreate(row);
        SetRowCellText(row, 1, "after"); // goes to the detached row
    };
    grid.Paint();
    grid.onRequestRowData = nullptr;
    EXPECT_EQ(RowCellText(grid.Row(2).get(), 1), "before");
}

TEST_F(Reentrant, ClosingTheGridInsideAHandlerEndsThePass) {
    Invalidate(2);
    // The handler writes to its row after the grid is closed, so the row must outlive the store it
    // came from. The paint then has to stop, and the closed grid gives out no more rows.
    grid.onRequestRowData = [&](int, REALobject row) {
        grid.Close();
        SetRowCellText(row, 1, "late");
    };
    grid.Paint();
    EXPECT_FALSE(grid.Row(1));
}

// Every member that may raise RequestRowData, called on row 3 (column 2) of a 300 x 200 grid
// whose handler closes the grid: none may go on using the freed row store.
struct ClosingCall {
    // Names the case in failure messages, and the test name is built from it.
    const char* member;
    std::function<void(REALcontrolInstance)> call;
};

// GoogleTest finds this by argument type and prints the member's name, instead of the raw bytes of
// the struct.
void PrintTo(const ClosingCall& c, std::ostream* os) {
    *os << c.member;
}

class ClosedInsideTheRequest : public testing::TestWithParam<ClosingCall> {};

// Caches the rows, makes row 3 out of date, then calls one member whose request closes the grid.
// Afterwards the drawing port must be the one set before the call, and no second request may have
// been raised.
TEST_P(ClosedInsideTheRequest, TheMemberStopsAndThePortIsRestored) {
    RecordingGrid grid;
    grid.State().bounds = {0, 0, 200, 300};
    grid.SetInteger("Rows", 100);
    grid.Paint();
    Bind<void (*)(REALobject, RBInteger, RBInteger)>(
        "DataGridSelection.Set(column as Integer, row as Integer)")(grid.Selection().get(), 1, 3);
    // Has to follow the paint, which would otherwise refresh the row and leave the member nothing
    // to request. The selection starts at column 1 of row 3, so that moving right lands on column
    // 2 of that row.
    Bind<void (*)(REALobject, RBInteger)>("DataGrid.InvalidateRow(rowNumber as Integer)")(grid.control, 3);
    platform::graphics::Port outer, inner;
    platform::graphics::SetCurrentPort(&outer);
    grid.ClearLog();
    grid.onRequestRowData = [&](int, REALobject) {
        // The handler leaves another port current, so the check on outer proves that the member
        // puts the old one back even when it stops early.
        platform::graphics::SetCurrentPort(&inner);
        grid.Close();
    };
    GetParam().call(grid.control);
    EXPECT_EQ(grid.RequestedRows(), (std::vector<int>{3})) << GetParam().member;
    EXPECT_EQ(&platform::graphics::CurrentPort(), &outer) << GetParam().member;
    EXPECT_FALSE(grid.Row(1)) << GetParam().member;
    // Both ports are locals of this test, so the current port may not go on pointing at one after
    // the test returns.
    platform::graphics::SetCurrentPort(nullptr);
}

void Unlock(REALobject object) {
    // Adopt takes over the reference the member returned, and the unnamed ObjectRef gives it back
    // at the end of the statement.
    plugin::ObjectRef::Adopt(object);
}

// One case for each member, all aimed at row 3. A new member that can raise RequestRowData belongs
// in this list.
INSTANTIATE_TEST_SUITE_P(
    Members, ClosedInsideTheRequest,
    testing::Values(
        ClosingCall{"Cell",
                    [](REALcontrolInstance c) {
                        Unlock(Bind<REALobject (*)(REALobject, RBInteger, RBInteger)>(
                            "DataGrid.Cell(x as integer, y as integer) as DataGridCell")(c, 2, 3));
                    }},
        ClosingCall{"CellText",
                    [](REALcontrolInstance c) {
                        gridtest::Text(Bind<REALstring (*)(REALobject, RBInteger, RBInteger)>(
                            "DataGrid.CellText(x as integer, y as integer) as String")(c, 2, 3));
                    }},
        ClosingCall{"Row",
                    [](REALcontrolInstance c) {
                        Unlock(Bind<REALobject (*)(REALobject, RBInteger)>(
                            "DataGrid.Row(y as Integer) as DataGridRow")(c, 3));
                    }},
        ClosingCall{"CellFromPoint",
                    [](REALcontrolInstance c) {
                        RBInteger x = 0, y = 0;
                        // The point 150, 58 has to fall in row 3, because the test accepts a
                        // request for that row and for no other.
                        Bind<void (*)(REALobject, RBInteger, RBInteger, RBInteger*, RBInteger*)>(
                            "DataGrid.CellFromPoint(x as Integer,y as Integer,ByRef CellX as Integer,ByRef "
                            "CellY as Integer)")(c, 150, 58, &x, &y);
                    }},
        ClosingCall{"CellFromPoint with action",
                    [](REALcontrolInstance c) {
                        RBInteger x = 0, y = 0;
                        RBBoolean action = false;
                        Bind<void (*)(REALobject, RBInteger, RBInteger, RBInteger*, RBInteger*, RBBoolean*)>(
                            "DataGrid.CellFromPoint(x as Integer,y as Integer,ByRef cellX as Integer,ByRef "
                            "cellY as Integer,ByRef action as Boolean)")(c, 150, 58, &x, &y, &action);
                    }},
        ClosingCall{
            "CellBounds",
            [](REALcontrolInstance c) {
                RBInteger l = 0, t = 0, w = 0, h = 0;
                Bind<void (*)(REALobject, RBInteger, RBInteger, RBInteger*, RBInteger*, RBInteger*,
                              RBInteger*)>(
                    "DataGrid.CellBounds(x as Integer,y as Integer,ByRef left as Integer,ByRef top as "
                    "Integer,ByRef width as Integer,ByRef height as Integer)")(c, 2, 3, &l, &t, &w, &h);
            }},
        ClosingCall{"MakeRowStatic",
                    [](REALcontrolInstance c) {
                        Bind<void (*)(REALobject, RBInteger)>("DataGrid.MakeRowStatic(rowNumber as Integer)")(
                            c, 3);
                    }},
        ClosingCall{
            "MoveSelectionRight",
            [](REALcontrolInstance c) { Bind<void (*)(REALobject)>("DataGrid.MoveSelectionRight()")(c); }}),
    [](const testing::TestParamInfo<ClosingCall>& info) {
        // Test names may hold only letters, digits and underscores, so the spaces go:
        // "CellFromPoint with action" becomes CellFromPointwithaction. The results must stay
        // distinct.
        std::string name = info.param.member;
        std::erase(name, ' ');
        return name;
    });

// With a height of 0 the rows never fill the view, so a pass that adds rows until the view is full
// needs another limit. The test uses 1000 rows so that asking for all of them would break the
// bound of 100.
TEST(ZeroHeightRows, PassesAndRowCountsStillEnd) {
    RecordingGrid grid;
    grid.SetInteger("Rows", 1000);
    grid.SetInteger("DefaultRowHeight", 0);
    grid.Paint();
    grid.Paint();
    // The log is not cleared in between, so the bound covers both paints together.
    EXPECT_LE(grid.RequestedRows().size(), 100u);
    auto rowsOnScreen = Bind<RBInteger (*)(REALobject)>("DataGrid.RowsOnScreen() as Integer");
    EXPECT_GE(rowsOnScreen(grid.control), 0);
    grid.SetInteger("DefaultRowHeight", -16);
    // Drops the rows cached under height 0, so the paint has to request and lay out rows again
    // with the negative height.
    grid.ReQuery(1000, true);
    grid.Paint();
    EXPECT_GE(rowsOnScreen(grid.control), 0);
}

// Counts of host objects and strings alive before and after a grid's whole life.
struct Census {
    int instances = plugin::LiveInstanceCount();
    int strings = plugin::LiveStringCount();
};

TEST(References, EverythingIsReleasedAfterCloseAndDispose) {
    // This call and the next create what outlives a single grid, so they must come before the
    // first count; otherwise those objects would look like leaks.
    gridtest::Grid();
    plugin::SystemObject();
    const Census before;
    {
        RecordingGrid grid;
        grid.onRequestRowData = [](int n, REALobject row) {
            SetRowCellText(row, 1, QStringLiteral("row %1").arg(n));
            // The handler's own reference ends with the handler, so the row must hold another to
            // keep the value.
            const ObjectRef id = ObjectRef::Adopt(plugin::NewVariant(n));
            gridtest::Property("DataGridRow", "ItemData").SetObject(row, id.get());
        };
        grid.SetInteger("Rows", 1000);
        grid.SetInteger("Cols", 9);
        grid.Paint();
        // Static rows are kept apart from the ordinary cache, and the ReQuery with false below
        // does not clear them, so their release is tested through Close.
        for (int r : {2, 51, 101, 500})
            Bind<void (*)(REALobject, RBInteger)>("DataGrid.MakeRowStatic(rowNumber as Integer)")(
                grid.control, r);
        const ObjectRef column = grid.Column(2);
        gridtest::Property("DataGridColumn", "CellFactoryID").SetInteger(column.get(), 3);
        Bind<void (*)(REALobject)>("DataGridColumn.CopyDefaultCell()")(column.get());
        const ObjectRef cell = gridtest::RowWritableCell(grid.Row(600).get(), 2);
        const ObjectRef marker = gridtest::NewObject("DataGridMarker");
        gridtest::Property("DataGridCell", "Marker").SetObject(cell.get(), marker.get());
        // Column 12 lies past the 9 columns set above, so the extra cell must be released with its
        // row as well.
        gridtest::SetRowCellText(grid.Row(601).get(), 12, "beyond the columns");
        grid.SetBoolean("SelectEntireRow", true);
        Bind<void (*)(REALobject, RBInteger, RBInteger)>(
            "DataGridSelection.AddRows(firstRow as Integer,lastRow as Integer)")(grid.Selection().get(), 3,
                                                                                 9);
        grid.ReQuery(800, false);
        grid.Paint();
        grid.Close();
    }
    // Counted after the block, where the column, cell and marker handles and then the grid itself
    // have been destroyed.
    const Census after;
    EXPECT_EQ(after.instances, before.instances);
    EXPECT_EQ(after.strings, before.strings);
    EXPECT_EQ(gridtest::LiveInstances("DataGridRow"), 0);
    EXPECT_EQ(gridtest::LiveInstances("DataGrid"), 0);
}

TEST(References, HandlesKeepTheirObjectsAfterTheGridIsGone) {
    gridtest::Grid();
    const Census before;
    // Declared outside the block so that these three handles outlive the grid's scope.
    ObjectRef row;
    ObjectRef selection;
    ObjectRef style;
    {
        RecordingGrid grid(true, false);
        row = grid.Row(1);
        SetRowCellText(row.get(), 1, "kept");
        selection = grid.Selection();
        style = ObjectRef::Adopt(
            Bind<REALobject (*)(REALobject)>("DataGrid.GetDefaultStyle() as DataGridStyle")(grid.control));
    }
    // The selection holds the control: it is closed but not yet destroyed.
    EXPECT_EQ(gridtest::LiveInstances("DataGrid"), 1);
    EXPECT_EQ(RowCellText(row.get(), 1), "kept");
    EXPECT_EQ(gridtest::Property("DataGridStyle", "FontName").String(style.get()), "Geneva");
    // Empties the handles one by one. Dropping the selection also lets go of the control it holds,
    // so the final count can match only after this.
    row = {};
    selection = {};
    style = {};
    const Census after;
    EXPECT_EQ(after.instances, before.instances);
    EXPECT_EQ(after.strings, before.strings);
}

} // namespace
