// Both selection models, through DataGridSelection and the grid's selection properties.
#include "tests/plugin/GridTestHost.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using gridtest::Bind;
using gridtest::RecordingGrid;
using plugin::ObjectRef;

// A grid of 100 rows and its selection handle, with the members bound once.
class Selection : public testing::Test {
protected:
    // Starts every test here and has to run before the other helpers, as the selection handle is
    // empty until then. Setting the properties makes a new model, so the handle is fetched after
    // both; an earlier one would stay on the old model. Clearing the log makes Changes count from
    // 0.
    void Use(bool entireRow, bool area) {
        grid.SetBoolean("SelectEntireRow", entireRow);
        grid.SetBoolean("AreaSelection", area);
        selection = grid.Selection();
        grid.ClearLog();
    }
    int Get(const char* property) const {
        return gridtest::Property("DataGridSelection", property).Integer(selection.get());
    }
    void Set(int c, int r) const { set2(selection.get(), c, r); }
    void Set(int c1, int r1, int c2, int r2) const { set4(selection.get(), c1, r1, c2, r2); }
    void AddRows(int a, int b) const { add(selection.get(), a, b); }
    void RemoveRows(int a, int b) const { remove(selection.get(), a, b); }
    int SelectedRow(int i) const { return selectedRow(selection.get(), i); }
    bool IsSelected(int r) const { return rowIsSelected(selection.get(), r); }
    int Changes() const { return grid.Count("SelectionChanged"); }

    RecordingGrid grid{true, false};
    ObjectRef selection;
    void (*set2)(REALobject, RBInteger, RBInteger) = Bind<void (*)(REALobject, RBInteger, RBInteger)>(
        "DataGridSelection.Set(column as Integer, row as Integer)");
    // Set exists with two and with four arguments, so the full declaration text has to pick the
    // right one. Columns come before rows in both.
    void (*set4)(REALobject, RBInteger, RBInteger, RBInteger,
                 RBInteger) = Bind<void (*)(REALobject, RBInteger, RBInteger, RBInteger,
                                            RBInteger)>(
        "DataGridSelection.Set(firstColumn as Integer, firstRow as Integer,lastColumn as Integer,lastRow as "
        "Integer)");
    void (*add)(REALobject, RBInteger, RBInteger) = Bind<void (*)(REALobject, RBInteger, RBInteger)>(
        "DataGridSelection.AddRows(firstRow as Integer,lastRow as Integer)");
    void (*remove)(REALobject, RBInteger, RBInteger) = Bind<void (*)(REALobject, RBInteger, RBInteger)>(
        "DataGridSelection.RemoveRows(firstRow as Integer,lastRow as Integer)");
    RBInteger (*selectedRow)(REALobject, RBInteger) = Bind<RBInteger (*)(REALobject, RBInteger)>(
        "DataGridSelection.SelectedRow(index as Integer) as Integer");
    RBBoolean (*rowIsSelected)(REALobject, RBInteger) = Bind<RBBoolean (*)(REALobject, RBInteger)>(
        "DataGridSelection.RowIsSelected(rowNumber as Integer) as Boolean");
};

// Selecting the same cell again raises nothing, while a move to another column of the same row
// counts as a change.
TEST_F(Selection, FlatSingleCellReportsOnlyRealChanges) {
    Use(false, false);
    Set(2, 5);
    EXPECT_EQ(Changes(), 1);
    EXPECT_EQ(Get("FirstSelectedRow"), 5);
    EXPECT_EQ(Get("LastSelectedRow"), 5);
    EXPECT_EQ(Get("RowCount"), 1);
    Set(2, 5);
    EXPECT_EQ(Changes(), 1);
    Set(3, 5);
    EXPECT_EQ(Changes(), 2);
    AddRows(1, 2); // whole-row mode only
    EXPECT_EQ(Changes(), 2);
}

// The corners may come in any order: (3, 9) and (1, 4) give columns 1 to 3 and rows 4 to 9, which
// is 6 rows. SelectedRow counts from 1, so index 2 is row 5, while 0 and 7 lie outside and answer
// 0.
TEST_F(Selection, FlatAreaSelectsTheSpannedRectangle) {
    Use(false, true);
    Set(3, 9, 1, 4);
    EXPECT_EQ(Changes(), 1);
    EXPECT_EQ(Get("FirstSelectedColumn"), 1);
    EXPECT_EQ(Get("LastSelectedColumn"), 3);
    EXPECT_EQ(Get("FirstSelectedRow"), 4);
    EXPECT_EQ(Get("LastSelectedRow"), 9);
    EXPECT_EQ(Get("RowCount"), 6);
    EXPECT_EQ(SelectedRow(2), 5);
    EXPECT_EQ(SelectedRow(0), 0);
    EXPECT_EQ(SelectedRow(7), 0);
    Set(1, 4, 3, 9); // the same rectangle
    EXPECT_EQ(Changes(), 1);
}

// Clearing an empty selection is silent. The two events are the one from Set and the one from the
// second Clear.
TEST_F(Selection, ClearRaisesOnlyWhenSomethingWasSelected) {
    Use(false, false);
    auto clear = Bind<void (*)(REALobject)>("DataGridSelection.Clear()");
    clear(selection.get());
    EXPECT_EQ(Changes(), 0);
    Set(1, 1);
    clear(selection.get());
    EXPECT_EQ(Changes(), 2);
    EXPECT_EQ(Get("RowCount"), 0);
}

// The column passed to Set is dropped: 4 goes in, and both column properties read 1.
TEST_F(Selection, WholeRowModeReportsColumnOne) {
    Use(true, true);
    Set(4, 7);
    EXPECT_EQ(Get("FirstSelectedColumn"), 1);
    EXPECT_EQ(Get("LastSelectedColumn"), 1);
    EXPECT_TRUE(IsSelected(7));
    EXPECT_FALSE(IsSelected(6));
}

struct RowRangeCase {
    const char* name;
    std::vector<std::pair<int, int>> added;
    // A first row of 0 means that the case removes nothing.
    std::pair<int, int> removed;
    // Whether the removal raises an event; events from adding are not counted here.
    bool changes;
    std::vector<int> selected; // rows 1..10 that end up selected
};

// For the last case, rows 1 to 2 and 5 to 7 less 2 to 5 leave 1, 6 and 7, and the removal raises
// one event although it cuts two ranges.
TEST_F(Selection, RowRangesMergeAndSplit) {
    const RowRangeCase cases[] = {
        {"touching ranges merge", {{1, 3}, {4, 6}}, {0, 0}, false, {1, 2, 3, 4, 5, 6}},
        {"a covering range swallows", {{4, 5}, {2, 8}}, {0, 0}, false, {2, 3, 4, 5, 6, 7, 8}},
        {"a removal splits", {{1, 6}}, {3, 4}, true, {1, 2, 5, 6}},
        {"removing unselected rows changes nothing", {{1, 6}}, {8, 9}, false, {1, 2, 3, 4, 5, 6}},
        {"removal across two ranges", {{1, 2}, {5, 7}}, {2, 5}, true, {1, 6, 7}},
    };
    for (const RowRangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a new, empty model, so no ranges are left over from the one before.
        Use(true, true);
        for (const auto& [a, b] : c.added)
            AddRows(a, b);
        const int before = Changes();
        if (c.removed.first != 0)
            RemoveRows(c.removed.first, c.removed.second);
        EXPECT_EQ(Changes() - before, c.changes ? 1 : 0);
        std::vector<int> selected;
        for (int r = 1; r <= 10; ++r) {
            if (IsSelected(r))
                selected.push_back(r);
        }
        EXPECT_EQ(selected, c.selected);
        // Rows in overlapping ranges must count once: 4 to 5 with 2 to 8 makes 7 rows, not 9.
        EXPECT_EQ(Get("RowCount"), int(c.selected.size()));
        // The last index must give the highest row, so the ranges are walked in ascending order. A
        // case needs at least one selected row, because back() on an empty vector is undefined.
        EXPECT_EQ(SelectedRow(int(c.selected.size())), c.selected.back());
    }
}

TEST_F(Selection, AddingARangeAlreadySelectedReportsNoChange) {
    Use(true, true);
    AddRows(2, 6);
    AddRows(3, 4);
    EXPECT_EQ(Changes(), 1);
}

// Set replaces the whole selection by one range, with its rows in either order. The second call
// differs only in column and direction, so it is no change; the single row 4 is.
TEST_F(Selection, RowModelSetSelectsOneRange) {
    Use(true, false);
    Set(1, 5, 1, 3);
    EXPECT_EQ(Get("FirstSelectedRow"), 3);
    EXPECT_EQ(Get("LastSelectedRow"), 5);
    Set(2, 3, 2, 5);
    EXPECT_EQ(Changes(), 1);
    Set(1, 4);
    EXPECT_EQ(Get("RowCount"), 1);
    EXPECT_EQ(Changes(), 2);
}

TEST_F(Selection, ReplacingTheModelLeavesOldHandlesOnTheOldModel) {
    Use(false, false);
    Set(1, 2);
    // A second reference to the first model, taken because Use assigns a new handle to the member.
    const ObjectRef old = selection;
    Use(false, false); // even the same value makes a new, empty model
    EXPECT_EQ(Get("RowCount"), 0);
    EXPECT_FALSE(grid.Boolean("AreaSelection"));
    EXPECT_EQ(gridtest::Property("DataGridSelection", "FirstSelectedRow").Integer(old.get()), 2);
}

// The event must not depend on the grid's tab page being shown.
TEST_F(Selection, AHiddenPageStillRaisesTheEvent) {
    Use(false, false);
    grid.State().tabPageShown = false;
    Set(1, 2);
    EXPECT_EQ(Changes(), 1);
}

// Switches the mode both ways on one grid, so the property has to be read from the current model.
TEST_F(Selection, EntireRowPropertyFollowsTheModel) {
    Use(true, false);
    EXPECT_TRUE(grid.Boolean("SelectEntireRow"));
    Use(false, true);
    EXPECT_FALSE(grid.Boolean("SelectEntireRow"));
    EXPECT_TRUE(grid.Boolean("AreaSelection"));
}

} // namespace
