// Which cell, header button or bar lies under a point, and where a cell lies, through the grid's
// own methods.
#include "tests/plugin/InputGrid.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using gridtest::Bind;
using gridtest::InputGrid;

using CellFromPointFn = void (*)(REALcontrolInstance, RBInteger, RBInteger, RBInteger*, RBInteger*);
using CellFromPoint2Fn = void (*)(REALcontrolInstance, RBInteger, RBInteger, RBInteger*, RBInteger*,
                                  RBBoolean*);
using CellBoundsFn = void (*)(REALcontrolInstance, RBInteger, RBInteger, RBInteger*, RBInteger*, RBInteger*,
                              RBInteger*);

// The method has two overloads, told apart by the parameter list in the binding text. This one has
// no action parameter; the last test binds the other.
CellFromPointFn CellFromPoint() {
    return Bind<CellFromPointFn>(
        "DataGrid.CellFromPoint(x as Integer,y as Integer,ByRef CellX as Integer,ByRef CellY as Integer)");
}

struct PointCase {
    const char* what;
    int x, y;
    int column, row; // 99 for left as the caller set it
};

// Three columns of 60 pixels, rows of 16 below the 17-pixel header, both bars shown.
TEST(HitTest, PointsGiveTheCellTheButtonOrTheBarUnderThem) {
    InputGrid g(5);
    const PointCase cases[] = {
        {"a cell", 90, 25, 2, 1},
        {"the first row starts at the header's bottom line", 30, 17, 1, 1},
        {"the first row ends on its bottom line", 30, 33, 1, 1},
        {"the second row", 30, 34, 1, 2},
        {"a column ends on its right edge", 60, 25, 1, 1},
        {"the next column starts one further", 61, 25, 2, 1},
        {"the left frame is in no column", 0, 25, 0, -1},
        {"right of the last column", 200, 25, 0, -1},
        {"below the last row", 90, 17 + 16 * 5 + 4, 2, 6},
        {"header over column 3", 150, 8, 3, 0},
        {"header over the corner button", 290, 8, 0, 0},
        {"header right of the last button", 230, 8, -1, 0},
        {"the vertical bar", 292, 100, -2, 99},
        {"the horizontal bar", 100, 192, -1, 99},
        {"the square between the bars", 293, 193, 99, 99},
    };
    for (const PointCase& c : cases) {
        // Set anew for every case, so that a result of the case before cannot pass for one the
        // method wrote.
        RBInteger column = 99, row = 99;
        CellFromPoint()(g.Control(), c.x, c.y, &column, &row);
        EXPECT_EQ(column, c.column) << c.what;
        EXPECT_EQ(row, c.row) << c.what;
    }
}

TEST(HitTest, FrozenColumnsStayInFrontOfTheScrolledOnes) {
    InputGrid g;
    g.host.Set("Cols", 8);
    g.host.Set("FreezeCols", 1);
    // The widths are set after Cols, since columns 4 to 8 do not exist before it.
    for (int c = 1; c <= 8; ++c)
        g.host.grid.Column(c).SetWidth(60);
    g.host.Render();
    g.host.Set("HScrollValue", 5);
    // The expected columns below hold only if the grid took the 5 as it is and did not limit it to
    // a smaller value.
    ASSERT_EQ(g.host.grid.Integer("HScrollValue"), 5);
    RBInteger column = 0, row = 0;
    // Column 1 is frozen and keeps x = 1 to 60. The next pixel belongs to the first scrolled
    // column, which is number 5, the scroll value itself; without scrolling it would be column 2.
    CellFromPoint()(g.Control(), 61, 25, &column, &row);
    EXPECT_EQ(column, 5);
    CellFromPoint()(g.Control(), 60, 25, &column, &row);
    EXPECT_EQ(column, 1);
}

struct BoundsCase {
    const char* what;
    int column, row;
    int left, top, width, height; // -7 everywhere: left untouched
};

TEST(HitTest, CellBoundsFollowTheScrollPosition) {
    InputGrid g;
    g.host.grid.SetVScrollValue(3);
    const auto bounds =
        Bind<CellBoundsFn>("DataGrid.CellBounds(x as Integer,y as Integer,ByRef left as "
                           "Integer,ByRef top as Integer,ByRef width as Integer,ByRef height as "
                           "Integer)");
    // With row 3 at the top, its cells start at 17 and those of row 4 at 17 + 16 = 33; column 2
    // starts at 60 and column 3 at 120. A cell that exists but is out of view gets four zeros. A
    // column or row that does not exist, such as row 101 of 100, leaves the caller's values alone.
    const BoundsCase cases[] = {
        {"the first visible row", 2, 3, 60, 17, 60, 16}, {"the row below it", 1, 4, 0, 33, 60, 16},
        {"a header button", 3, 0, 120, 0, 60, 17},       {"a row scrolled out above", 1, 2, 0, 0, 0, 0},
        {"a row far below the view", 1, 90, 0, 0, 0, 0}, {"no such column", 4, 3, -7, -7, -7, -7},
        {"no such row", 1, 101, -7, -7, -7, -7},
    };
    for (const BoundsCase& c : cases) {
        RBInteger l = -7, t = -7, w = -7, h = -7;
        bounds(g.Control(), c.column, c.row, &l, &t, &w, &h);
        // Comparing all four values at once makes a failure show the whole rectangle.
        EXPECT_EQ((std::vector<int>{l, t, w, h}), (std::vector<int>{c.left, c.top, c.width, c.height}))
            << c.what;
    }
}

TEST(HitTest, ActionHoldsOnlyOnTheBoxOfAnEnabledCheckBox) {
    InputGrid g;
    g.MakeCheckBoxColumn();
    const auto hit = Bind<CellFromPoint2Fn>("DataGrid.CellFromPoint(x as Integer,y as Integer,ByRef cellX as "
                                            "Integer,ByRef cellY as Integer,ByRef action as Boolean)");
    RBInteger column = 0, row = 0;
    RBBoolean action = false;
    hit(g.Control(), 8, 25, &column, &row, &action);
    EXPECT_TRUE(action);
    // action is still true from the call before, so a false here shows that the method writes it
    // and does not just leave it.
    hit(g.Control(), 45, 25, &column, &row, &action);
    EXPECT_FALSE(action) << "the text beside the box";
    hit(g.Control(), 90, 25, &column, &row, &action);
    EXPECT_FALSE(action) << "a text cell";
    hit(g.Control(), 200, 25, &column, &row, &action);
    EXPECT_FALSE(action) << "outside every column";
}

} // namespace
