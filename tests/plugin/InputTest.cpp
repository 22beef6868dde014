// Presses, drags, releases, the wheel, the arrow keys and the scroll values of a hosted grid,
// called through the grid's callbacks with a scripted clock and pointer.
#include "tests/plugin/InputGrid.h"

#include "platform/graphics/ThemeGeometry.h"
#include "platform/plugin/HostInput.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using gridtest::InputGrid;
using Names = std::vector<std::string>;
using Args = std::vector<int>;

// Modifier bits handed to Press, Click and Key beside the position or key code. Each is a separate
// bit, so neither is mistaken for the other.
constexpr int kCommand = 0x100, kShift = 0x200;
// Arrow key codes as the grid receives them. KeyDown reports the same number back, as the check
// for kUp in the key tests shows.
constexpr int kLeft = 123, kRight = 124, kDown = 125, kUp = 126;

// With columns 60 pixels wide, X(2) is 90, the middle of column 2, and that is the value MouseDown
// reports. The names are compared as a whole list, so both the order and the absence of further
// events are checked.
TEST(MousePress, AClickSelectsTheCellAndEndsWithAfterMouseDown) {
    InputGrid g;
    EXPECT_TRUE(g.Press(InputGrid::X(2), InputGrid::Y(3)));
    EXPECT_EQ(g.Names(), (Names{"MouseDown", "SelectionChanged", "AfterMouseDown"}));
    EXPECT_EQ(g.Last("MouseDown"), (Args{90, InputGrid::Y(3), 0}));
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 3);
    EXPECT_EQ(g.Selected("FirstSelectedColumn"), 2);
    g.Release(InputGrid::X(2), InputGrid::Y(3));
    EXPECT_EQ(g.Last("MouseUp"), (Args{90, InputGrid::Y(3)}));
    g.Clear();
    // Moves the clock well past the double-click interval, so the second click counts as a new
    // single click and the test sees just the effect of hitting a selected cell again.
    g.SetTicks(2000);
    g.Click(InputGrid::X(2), InputGrid::Y(3));
    EXPECT_EQ(g.Count("SelectionChanged"), 0) << "the same cell again";
}

// The flag cancel makes the handler stop the press, and handlerAnswer becomes the press's result.
// After MouseDown no step runs: no selection and no AfterMouseDown, so the first selected row
// still reads 0 at the end.
TEST(MousePress, AMouseDownHandlerThatCancelsStopsThePress) {
    InputGrid g;
    g.cancel = true;
    g.handlerAnswer = true;
    EXPECT_TRUE(g.Press(InputGrid::X(1), InputGrid::Y(1)));
    EXPECT_EQ(g.Names(), (Names{"MouseDown"}));
    // The drags and the release of that press run the ordinary steps.
    g.Drag(InputGrid::X(1), InputGrid::Y(2));
    g.Release(InputGrid::X(1), InputGrid::Y(2));
    EXPECT_EQ(g.Count("MouseUp"), 1);
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 0);
}

// The three columns end at 180, so 200 is beside them, and with 5 rows Y(7) is under the data. All
// three presses return false, but the one below the last row still raises AfterMouseDown, which is
// why that count is 1 and not 0.
TEST(MousePress, PressesOutsideEveryCellChangeNothing) {
    InputGrid g(5);
    EXPECT_FALSE(g.Press(200, InputGrid::Y(1))) << "right of the last column";
    EXPECT_FALSE(g.Press(InputGrid::X(1), InputGrid::Y(7))) << "below the last row";
    EXPECT_FALSE(g.Press(293, 193)) << "the square between the bars";
    EXPECT_EQ(g.Count("SelectionChanged"), 0);
    EXPECT_EQ(g.Count("AfterMouseDown"), 1) << "only below the last row";
}

// The first click sets row 2 as the anchor and the shift click stretches the area to row 5, with
// one SelectionChanged and no AfterMouseDown. Time stands still in this test, so the last click on
// row 2 is in time for the first one.
TEST(MousePress, ShiftExtendsAnAreaSelectionWithoutTouchingTheDoubleClickClock) {
    InputGrid g;
    g.host.SetFlag("AreaSelection", true);
    g.Click(InputGrid::X(1), InputGrid::Y(2));
    g.Clear();
    EXPECT_TRUE(g.Click(InputGrid::X(1), InputGrid::Y(5), kShift));
    EXPECT_EQ(g.Count("SelectionChanged"), 1);
    EXPECT_EQ(g.Count("AfterMouseDown"), 0);
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 2);
    EXPECT_EQ(g.Selected("LastSelectedRow"), 5);
    // The clock still holds the first click on row 2: a press there completes a double click.
    g.Click(InputGrid::X(1), InputGrid::Y(2));
    EXPECT_EQ(g.Count("CellDblClick"), 1);
}

// With AreaSelection off the shift bit has no effect: the selection goes from row 2 to row 5
// alone, and first and last row are both 5.
TEST(MousePress, ShiftWithoutAreaSelectionIsAPlainClick) {
    InputGrid g;
    g.Click(InputGrid::X(1), InputGrid::Y(2));
    g.SetTicks(2000);
    g.Click(InputGrid::X(1), InputGrid::Y(5), kShift);
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 5);
    EXPECT_EQ(g.Selected("LastSelectedRow"), 5);
}

// A command click toggles a single row, so the selection can have gaps. Rows 2 and 4 are selected
// without row 3, which gives a count of 2; toggling row 2 off leaves row 4 as the first selected
// row.
TEST(MousePress, CommandClickInWholeRowModeAddsAndRemovesRows) {
    InputGrid g;
    g.host.SetFlag("SelectEntireRow", true);
    g.host.SetFlag("AreaSelection", true);
    g.Click(InputGrid::X(1), InputGrid::Y(2));
    g.SetTicks(2000);
    EXPECT_TRUE(g.Click(InputGrid::X(2), InputGrid::Y(4), kCommand));
    EXPECT_EQ(g.Selected("RowCount"), 2);
    g.Clear();
    g.SetTicks(3000);
    // Adding a row returned true and removing one returns false, although both change the
    // selection and raise SelectionChanged.
    EXPECT_FALSE(g.Press(InputGrid::X(1), InputGrid::Y(2), kCommand)) << "removing a row ends the press";
    EXPECT_EQ(g.Count("SelectionChanged"), 1);
    EXPECT_EQ(g.Selected("RowCount"), 1);
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 4);
}

// Rows 2 to 4 are selected with a shift click, then row 3 is clicked in another column. In
// whole-row mode the cell already belongs to the selection, so the three rows stay and no event is
// raised.
TEST(MousePress, APressInsideASelectionKeepsIt) {
    InputGrid g;
    g.host.SetFlag("SelectEntireRow", true);
    g.host.SetFlag("AreaSelection", true);
    g.Click(InputGrid::X(1), InputGrid::Y(2));
    g.SetTicks(2000);
    g.Click(InputGrid::X(1), InputGrid::Y(4), kShift);
    g.Clear();
    g.SetTicks(3000);
    g.Click(InputGrid::X(3), InputGrid::Y(3));
    EXPECT_EQ(g.Count("SelectionChanged"), 0);
    EXPECT_EQ(g.Selected("RowCount"), 3);
}

TEST(MousePress, AContextualClickKeepsTheSelectionAndNeverDoubleClicks) {
    InputGrid g;
    g.host.SetFlag("SelectEntireRow", true);
    g.host.SetFlag("AreaSelection", true);
    g.Click(InputGrid::X(1), InputGrid::Y(2));
    g.SetTicks(2000);
    g.Click(InputGrid::X(1), InputGrid::Y(3), kShift);
    g.Clear();
    plugin::input::Pointer().contextualClick = true;
    // The two presses hit the same cell at the same tick, which would be a double click for
    // ordinary presses. The contextual flag keeps both from counting, and the two selected rows
    // stay as they are.
    EXPECT_FALSE(g.Press(InputGrid::X(1), InputGrid::Y(3)));
    EXPECT_FALSE(g.Press(InputGrid::X(1), InputGrid::Y(3)));
    // The pointer state lives outside the grid, so the flag is put back before the checks and
    // later presses are ordinary again.
    plugin::input::Pointer().contextualClick = false;
    // The third value of MouseDown carries the contextual flag: 1 here, 0 for the plain click in
    // the first test.
    EXPECT_EQ(g.Last("MouseDown"), (Args{30, InputGrid::Y(3), 1}));
    EXPECT_EQ(g.Count("SelectionChanged"), 0);
    EXPECT_EQ(g.Count("CellDblClick"), 0);
    EXPECT_EQ(g.Selected("RowCount"), 2);
}

// One row of the double-click table. The first press is on column 1, row 2; the fields give the
// column and tick of the second press and whether the pair must count as a double click.
struct ClickCase {
    // Added to each failure message, since the table runs in one loop and the line alone would not
    // tell the cases apart.
    const char* what;
    bool wholeRow;
    int secondColumn;
    // The limit is exclusive: a second press at tick 1029 is in time and one at 1030 is too late.
    uint32_t secondTicks;
    bool doubleClick;
};

TEST(DoubleClick, TheSecondPressOnTheSameCellWithinTheIntervalCounts) {
    const ClickCase cases[] = {
        {"same cell, in time", false, 1, 1029, true},
        {"same cell, too late", false, 1, 1030, false},
        {"another column of the row", false, 2, 1010, false},
        {"another column in whole-row mode", true, 2, 1010, true},
    };
    for (const ClickCase& c : cases) {
        // A new grid for each case, so neither the selection nor the double-click clock of the
        // previous case carries over.
        InputGrid g;
        g.host.SetFlag("SelectEntireRow", c.wholeRow);
        g.Click(InputGrid::X(1), InputGrid::Y(2));
        g.Clear();
        g.SetTicks(c.secondTicks);
        EXPECT_TRUE(g.Press(InputGrid::X(c.secondColumn), InputGrid::Y(2))) << c.what;
        if (!c.doubleClick) {
            EXPECT_EQ(g.Count("CellDblClick"), 0) << c.what;
            continue;
        }
        const Names names = g.Names();
        // Guards the iterator arithmetic below: going back three places from the end needs at
        // least three recorded events.
        ASSERT_GE(names.size(), 3u) << c.what;
        // Only the tail is compared, because what comes before it can differ: in the whole-row
        // case the row is already selected by the first click.
        EXPECT_EQ(Names(names.end() - 3, names.end()),
                  (Names{"CellDblClick", "OnEditCell", "AfterMouseDown"}))
            << c.what;
        // The column reported is the one pressed, also where the row was already selected.
        EXPECT_EQ(g.Last("CellDblClick"),
                  (Args{c.secondColumn, 2, InputGrid::X(c.secondColumn), InputGrid::Y(2)}))
            << c.what;
        // Left edge of the pressed column, 60 * (2 - 1) = 60 for column 2. The other numbers of
        // the edit area are the top of row 2, 17 + 16 = 33, the column width 60, and 15, one less
        // than the row height.
        const int left = 60 * (c.secondColumn - 1);
        EXPECT_EQ(g.Last("OnEditCell"), (Args{c.secondColumn, 2, left, 33, 60, 15, 1})) << c.what;
    }
}

// A double click does not restart or clear the clock. Presses at ticks 1010 and 1020 are both
// measured against the first click, so each of them completes a double click and the count is 2.
TEST(DoubleClick, AThirdPressWithinTheIntervalOfTheFirstIsAgainADoubleClick) {
    InputGrid g;
    g.Click(InputGrid::X(1), InputGrid::Y(2));
    g.SetTicks(1010);
    g.Click(InputGrid::X(1), InputGrid::Y(2));
    g.SetTicks(1020);
    g.Click(InputGrid::X(1), InputGrid::Y(2));
    EXPECT_EQ(g.Count("CellDblClick"), 2);
}

// At x = 8 the press lands on the box, and the grid follows it instead of selecting the cell. The
// release then raises CellAction for column 1, row 2 and takes the place of MouseUp, whose count
// stays 0.
TEST(CheckBoxCell, PressAndReleaseOnTheBoxToggleItAndRaiseCellAction) {
    InputGrid g;
    g.MakeCheckBoxColumn();
    EXPECT_TRUE(g.Press(8, InputGrid::Y(2)));
    EXPECT_EQ(g.Names(), (Names{"MouseDown"})) << "no selection and no AfterMouseDown";
    g.Release(8, InputGrid::Y(2));
    EXPECT_EQ(g.Last("CellAction"), (Args{1, 2, 0, 0, 1}));
    EXPECT_EQ(g.Count("MouseUp"), 0);
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 0);
}

// The pointer is at 40, off the box, when the button comes up, so the press is dropped. The later
// click at 40 in row 3 must select normally; it would fail if the grid still followed the old
// press.
TEST(CheckBoxCell, AReleaseOffTheBoxRaisesNothingAndEndsTheTracking) {
    InputGrid g;
    g.MakeCheckBoxColumn();
    g.Press(8, InputGrid::Y(2));
    g.Drag(40, InputGrid::Y(2));
    g.Release(40, InputGrid::Y(2));
    EXPECT_EQ(g.Count("CellAction"), 0);
    g.Clear();
    g.SetTicks(2000);
    g.Click(40, InputGrid::Y(3));
    EXPECT_EQ(g.Count("SelectionChanged"), 1) << "the text beside the box is a plain click";
}

// Between press and release the column gets another cell template, the rows are reloaded and the
// wheel is turned. The release must still name column 1, row 2, so the pressed cell has to be
// remembered apart from the template and from what now lies under the pointer.
TEST(CheckBoxCell, ATrackedCellSurvivesAReloadDuringThePress) {
    InputGrid g;
    g.MakeCheckBoxColumn();
    g.Press(8, InputGrid::Y(2));
    g.host.grid.Column(1).SetCellFactoryID(0); // the template that was pressed is replaced
    g.host.grid.ReQuery(50, true);
    g.Wheel(0, 2);
    g.Release(8, InputGrid::Y(2));
    EXPECT_EQ(g.Last("CellAction"), (Args{1, 2, 0, 0, 1}));
}

// The pop-up cell asks for its menu 5 pixels below the cell's bottom-left corner, on screen.
TEST(PopupMenuCell, APressOnTheArrowsSelectsAndRaisesCellActionAtOnce) {
    InputGrid g;
    // Despite the method's name, the argument 5 gives column 1 the pop-up cell here instead of the
    // check box.
    g.MakeCheckBoxColumn(5);
    plugin::input::Pointer().screen = {1000 + 55, 500 + InputGrid::Y(2)}; // the window sits at 1000, 500
    EXPECT_TRUE(g.Press(55, InputGrid::Y(2)));
    // Screen position of the menu: the left edge of column 1 is 1000 + 0, and the bottom of row 2
    // is 33 + 16 = 49 below the window's top, so 500 + 49 + 5 = 554. It depends on the cell and
    // not on where in the arrows the press fell.
    EXPECT_EQ(g.Last("CellAction"), (Args{1, 2, 1000, 500 + 33 + 16 + 5, 0}));
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 2);
    g.Release(55, InputGrid::Y(2));
    g.Clear();
    g.SetTicks(2000);
    EXPECT_TRUE(g.Press(20, InputGrid::Y(3))) << "the text part";
    EXPECT_EQ(g.Count("CellAction"), 0);
    // With this flag the whole cell works like the arrows: a press at x = 20, which raised no
    // CellAction just before, now raises one.
    g.host.SetFlag("PopupMenuCellFullSensitivity", true);
    g.SetTicks(3000);
    g.Press(20, InputGrid::Y(4));
    EXPECT_EQ(g.Count("CellAction"), 1);
}

// The point 150, 8 is in the middle of column 3 and inside the 17 pixel header. ColumnHeaderClick
// comes on the release and before MouseUp, which stays the last event.
TEST(HeaderPress, AReleaseOverThePressedButtonRaisesColumnHeaderClick) {
    InputGrid g;
    EXPECT_TRUE(g.Press(150, 8));
    EXPECT_EQ(g.Last("AfterMouseDown"), (Args{150, 8, 1}));
    g.Release(150, 8);
    EXPECT_EQ(g.Last("ColumnHeaderClick"), (Args{3}));
    EXPECT_EQ(g.Names().back(), "MouseUp");
}

// What counts is the button under the pointer at the release. The first press ends below the
// header and gives no click; the second wanders to the header of column 1 and back to column 3,
// and its click reports 3.
TEST(HeaderPress, DraggingOffCancelsTheClickAndBackOnRestoresIt) {
    InputGrid g;
    g.Press(150, 8);
    g.Drag(150, 60);
    g.Release(150, 60);
    EXPECT_EQ(g.Count("ColumnHeaderClick"), 0);
    g.Press(150, 8);
    g.Drag(30, 8);
    g.Drag(150, 8);
    g.Release(150, 8);
    EXPECT_EQ(g.Last("ColumnHeaderClick"), (Args{3}));
}

TEST(HeaderPress, TheCornerButtonClicksOnlyWhenEnabled) {
    InputGrid g;
    EXPECT_TRUE(g.Click(290, 8));
    EXPECT_EQ(g.Count("CornerBtnClick"), 1);
    g.host.SetFlag("CornerBtnEnabled", false);
    EXPECT_FALSE(g.Press(290, 8));
    // At x = 230 the header is empty: the columns end at 180 and the corner button is farther
    // right.
    EXPECT_FALSE(g.Press(230, 8)) << "no button";
    plugin::input::Pointer().contextualClick = true;
    EXPECT_FALSE(g.Press(150, 8));
    plugin::input::Pointer().contextualClick = false;
    EXPECT_EQ(g.Count("CornerBtnClick"), 1);
}

// The point y = 250 lies below the 200 pixel window. Each drag call moves the view one row even
// though the pointer stands still, so three calls take it from 1 to 4. The anchor row 2 stays, and
// the far end of the area moves on with the view.
TEST(MouseDrag, BelowTheDataAreaScrollsOneRowPerNotification) {
    InputGrid g;
    g.host.SetFlag("AreaSelection", true);
    g.Press(InputGrid::X(1), InputGrid::Y(2));
    g.Clear();
    for (int i = 0; i < 3; ++i)
        g.Drag(InputGrid::X(1), 250);
    EXPECT_EQ(g.Count("OnVScoll"), 3);
    EXPECT_EQ(g.host.grid.VScrollValue(), 4);
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 2);
    EXPECT_GT(g.Selected("LastSelectedRow"), 11);
    g.Release(InputGrid::X(1), 250);
}

TEST(MouseDrag, WithoutAreaSelectionTheGridScrollsButKeepsTheSelection) {
    InputGrid g;
    g.Press(InputGrid::X(1), InputGrid::Y(2));
    g.Drag(InputGrid::X(1), 250);
    EXPECT_EQ(g.Count("OnVScoll"), 1);
    EXPECT_EQ(g.Selected("LastSelectedRow"), 2);
}

// The first drag selects rows 2 to 5. Going back to row 3 stays inside the selected rows, and in
// whole-row mode that neither shrinks the selection nor raises an event.
TEST(MouseDrag, OverSelectedRowsInWholeRowModeChangesNothing) {
    InputGrid g;
    g.host.SetFlag("SelectEntireRow", true);
    g.host.SetFlag("AreaSelection", true);
    g.Press(InputGrid::X(1), InputGrid::Y(2));
    g.Drag(InputGrid::X(1), InputGrid::Y(5));
    g.Clear();
    g.Drag(InputGrid::X(2), InputGrid::Y(3));
    EXPECT_EQ(g.Count("SelectionChanged"), 0);
    EXPECT_EQ(g.Selected("LastSelectedRow"), 5);
}

// Three steps raise three separate events, not one of size 3. With 20 rows and 10 shown in full
// the last position is 11; a further step there is still reported as handled but raises nothing.
TEST(MouseWheel, EachStepScrollsOneRowUntilTheEnd) {
    InputGrid g(20);
    EXPECT_TRUE(g.Wheel(0, 3));
    EXPECT_EQ(g.Count("OnVScoll"), 3);
    EXPECT_EQ(g.host.grid.VScrollValue(), 4);
    EXPECT_TRUE(g.Wheel(0, -1));
    EXPECT_EQ(g.host.grid.VScrollValue(), 3);
    g.Wheel(0, 100);
    g.Clear();
    EXPECT_TRUE(g.Wheel(0, 1)) << "at the last position";
    EXPECT_EQ(g.Count("OnVScoll"), 0);
}

TEST(EditCell, SelectsAValidCellAndRaisesOnEditCell) {
    InputGrid g;
    // Looks up the grid's method by its declaration text and gives it the C signature, so a
    // changed declaration has to be changed here too.
    const auto edit = gridtest::Bind<void (*)(REALcontrolInstance, RBInteger, RBInteger)>(
        "DataGrid.EditCell(Column as Integer, Row as Integer)");
    // Column 0 and row 101 of 100 lie outside the grid. Such calls are dropped whole, without even
    // a change of selection.
    edit(g.Control(), 0, 1);
    edit(g.Control(), 1, 101);
    EXPECT_TRUE(g.events.empty());
    edit(g.Control(), 2, 3);
    EXPECT_EQ(g.Names(), (Names{"SelectionChanged", "OnEditCell"}));
    // Same layout as after a double click: left edge 60, top 17 + 2 * 16 = 49. The last value is 0
    // here and 1 when a double click started the edit.
    EXPECT_EQ(g.Last("OnEditCell"), (Args{2, 3, 60, 49, 60, 15, 0}));
}

// Holds one grid that gtest builds anew for each test, so no selection is left from the test
// before.
class Keys : public testing::Test {
protected:
    void Select(int column, int row) {
        g.host.grid.Selection().Set(column, row);
        // Setting the selection directly can raise events itself. Dropping them here makes the
        // counts in the tests start with the first key.
        g.Clear();
    }
    InputGrid g;
};

// A key is taken when there is a current cell and it is an arrow, whether or not the cell can
// move. Without a selection kUp returns false; on row 1 it returns true but changes nothing; key
// 36 is left to others.
TEST_F(Keys, WithoutACurrentCellTheArrowsAreNotTaken) {
    EXPECT_FALSE(g.Key(kUp));
    EXPECT_EQ(g.Last("KeyDown"), (Args{0, kUp, 0}));
    Select(1, 1);
    EXPECT_TRUE(g.Key(kUp)) << "row 1 cannot move up, the key is still taken";
    EXPECT_EQ(g.Count("SelectionChanged"), 0);
    EXPECT_FALSE(g.Key(36)) << "another key";
}

// As with the mouse, cancel stops the move and handlerAnswer decides what the key returns: true in
// the first call, false in the second.
TEST_F(Keys, AKeyDownHandlerThatCancelsStopsTheArrow) {
    Select(1, 2);
    g.cancel = true;
    g.handlerAnswer = true;
    EXPECT_TRUE(g.Key(kDown));
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 2);
    g.handlerAnswer = false;
    EXPECT_FALSE(g.Key(kDown));
}

TEST_F(Keys, TheFourArrowsMoveTheCurrentCell) {
    Select(2, 5);
    g.Key(kDown);
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 6);
    g.Key(kUp);
    g.Key(kUp);
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 4);
    g.Key(kRight);
    EXPECT_EQ(g.Selected("FirstSelectedColumn"), 3);
    g.Key(kRight);
    EXPECT_EQ(g.Selected("FirstSelectedColumn"), 3) << "the last column";
    g.Key(kLeft);
    g.Key(kLeft);
    g.Key(kLeft);
    EXPECT_EQ(g.Selected("FirstSelectedColumn"), 1);
    // Nine keys less three that change nothing would be wrong here: eight are pressed, and the
    // second Right at column 3 and the third Left at column 1 do nothing, which leaves six.
    EXPECT_EQ(g.Count("SelectionChanged"), 6) << "none at the edges";
}

TEST_F(Keys, LeftAndRightSkipColumnsOfWidthZero) {
    g.host.Set("Cols", 5);
    for (int c : {3, 4}) {
        // The minimum goes to 0 first, because a width below the column's minimum is raised to
        // that minimum and the column would stay visible.
        g.host.grid.Column(c).SetMinWidth(0);
        g.host.grid.Column(c).SetWidth(0);
    }
    Select(2, 1);
    g.Key(kRight);
    EXPECT_EQ(g.Selected("FirstSelectedColumn"), 5);
    g.Key(kLeft);
    EXPECT_EQ(g.Selected("FirstSelectedColumn"), 2);
}

// The selection spans all columns in this mode, so Right has nowhere to go. The key still counts
// as taken.
TEST_F(Keys, WholeRowModeIgnoresLeftAndRight) {
    g.host.SetFlag("SelectEntireRow", true);
    Select(1, 3);
    EXPECT_TRUE(g.Key(kRight));
    EXPECT_EQ(g.Count("SelectionChanged"), 0);
}

TEST_F(Keys, ShiftExtendsAnAreaDownAndAPlainArrowCollapsesIt) {
    g.host.SetFlag("AreaSelection", true);
    Select(2, 3);
    g.Key(kDown, kShift);
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 3);
    EXPECT_EQ(g.Selected("LastSelectedRow"), 4);
    EXPECT_EQ(g.Selected("FirstSelectedColumn"), 2);
    // The plain arrow turns rows 3 and 4 into row 4 alone. It does not go to row 5, one below the
    // extended end; the next Down does that.
    g.Key(kDown);
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 4);
    EXPECT_EQ(g.Selected("LastSelectedRow"), 4);
    g.Key(kDown);
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 5);
}

// Row 11 is cut off at the bottom, so moving onto it shifts the view by just one row, from 1 to 2,
// and row 11 becomes the last one shown in full.
TEST_F(Keys, MovingBelowTheLastFullRowScrollsOneRow) {
    Select(1, 10); // 11 slots: rows 1 to 10 shown in full
    g.Key(kDown);
    EXPECT_EQ(g.Count("OnVScoll"), 1);
    EXPECT_EQ(g.host.grid.VScrollValue(), 2);
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 11);
}

TEST_F(Keys, DownOnTheLastRowScrollsTheViewAlone) {
    // A separate grid with 14 rows, so that row 14 is the last one while the view can still
    // scroll. Down then moves the view without a SelectionChanged.
    InputGrid few(14);
    few.host.grid.Selection().Set(1, 14);
    few.Clear();
    few.Key(kDown);
    EXPECT_EQ(few.Names(), (Names{"KeyDown", "OnVScoll"}));
    EXPECT_EQ(few.Selected("FirstSelectedRow"), 14);
}

TEST(SelectionMoves, DoNothingWithoutACurrentRowOrBeforeTheFirstPaint) {
    // Uses the plain hosted grid, since this test must call the move methods while nothing has
    // been painted yet.
    gridtest::HostedGrid host(300, 200);
    host.Open();
    host.grid.ReQuery(10, true);
    const auto down = gridtest::Bind<void (*)(REALcontrolInstance)>("DataGrid.MoveSelectionDown()");
    const auto right = gridtest::Bind<void (*)(REALcontrolInstance)>("DataGrid.MoveSelectionRight()");
    host.grid.Selection().Set(1, 2);
    down(host.grid.Instance()); // before the first paint
    EXPECT_EQ(host.grid.Selection().FirstSelectedRow(), 2);
    host.Render();
    host.grid.ReQuery(0, true); // no rows: the old current cell lies past the end
    down(host.grid.Instance());
    right(host.grid.Instance());
    EXPECT_EQ(host.grid.Selection().FirstSelectedRow(), 0);
}

// The range is 1 to 91: 100 rows less the 10 shown in full, plus 1. Values outside it are pulled
// to the nearest end, and the event compares the result with the old value, so 0 at position 1 and
// a second 91 report nothing.
TEST(ScrollValues, TheSettersClampAndReportOnlyRealChanges) {
    InputGrid g;
    g.host.grid.SetVScrollValue(0);
    EXPECT_EQ(g.host.grid.VScrollValue(), 1);
    EXPECT_EQ(g.Count("OnVScoll"), 0) << "already at 1";
    g.host.grid.SetVScrollValue(1000);
    EXPECT_EQ(g.host.grid.VScrollValue(), 91);
    EXPECT_EQ(g.Count("OnVScoll"), 1);
    g.host.grid.SetVScrollValue(91);
    EXPECT_EQ(g.Count("OnVScoll"), 1);
    g.host.grid.SetInteger("HScrollValue", 4);
    EXPECT_EQ(g.host.grid.Integer("HScrollValue"), 1) << "no horizontal range";
    EXPECT_EQ(g.Count("OnHScoll"), 0);
}

// The range comes with painting, so 5 is dropped and not kept for later, although the 100 rows are
// already loaded.
TEST(ScrollValues, AreIgnoredBeforeTheFirstPaint) {
    gridtest::HostedGrid host(300, 200);
    host.Open();
    host.grid.ReQuery(100, true);
    host.grid.SetVScrollValue(5);
    EXPECT_EQ(host.grid.VScrollValue(), 1);
}

// A press held on the bar's down arrow steps once, waits 5 ticks, then steps on every poll.
TEST(ScrollBarPress, AHeldArrowRepeatsUntilTheRelease) {
    InputGrid g;
    plugin::input::Pointer().buttonDown = true;
    plugin::input::Pointer().window = {292, 178};
    int polls = 0;
    uint32_t ticks = 1000;
    // The press polls for the button inside the Press call, and this function runs at each wait.
    // It moves the clock one tick and lets go of the button at the 12th poll, which lets Press
    // return.
    plugin::input::ScriptWait([&] {
        g.SetTicks(++ticks);
        if (++polls == 12)
            plugin::input::Pointer().buttonDown = false;
    });
    EXPECT_FALSE(g.Press(292, 178)) << "an arrow press sends no drags";
    // Steps at the press, 5 ticks after it, at 6 and 7 ticks, then at each of the 4 polls left.
    EXPECT_EQ(g.Count("OnVScoll"), 8);
    EXPECT_EQ(g.host.grid.VScrollValue(), 9);
    EXPECT_EQ(g.Count("MouseUp"), 0);
}

// The button stays down and the paging stops by itself when the thumb arrives under the pointer. A
// position above 11 proves at least two pages of ten, starting from 1.
TEST(ScrollBarPress, APagePressPagesByTenUntilTheThumbReachesThePointer) {
    InputGrid g;
    plugin::input::Pointer().buttonDown = true;
    uint32_t ticks = 1000;
    plugin::input::ScriptWait([&] { g.SetTicks(++ticks); });
    EXPECT_TRUE(g.Press(292, 150)) << "the thumb came under the pointer: it is dragged";
    EXPECT_GT(g.host.grid.VScrollValue(), 11);
    const int reached = g.host.grid.VScrollValue();
    // The same press has turned into a thumb drag, so moving 10 pixels down scrolls on from where
    // the paging stopped.
    g.Drag(292, 160);
    EXPECT_GT(g.host.grid.VScrollValue(), reached);
    plugin::input::Pointer().buttonDown = false;
    g.Release(292, 160);
    g.Clear();
    g.SetTicks(5000);
    g.Click(InputGrid::X(1), InputGrid::Y(1));
    EXPECT_EQ(g.Count("SelectionChanged"), 1) << "the thumb drag ended";
}

// The vertical or horizontal bar's track as the last render drew it.
platform::graphics::TrackDrawInfo DrawnTrack(InputGrid& g, bool horizontal) {
    // Forgets the calls of earlier renders, so the track returned comes from the render on the
    // next line. If no bar of that direction is drawn, the result is a default value.
    g.host.theme.Clear();
    g.host.Render();
    platform::graphics::TrackDrawInfo found;
    for (const auto& call : g.host.Calls(platform::graphics::ThemeCall::Kind::Track)) {
        if (call.track.Horizontal() == horizontal)
            found = call.track;
    }
    return found;
}

// A range that shrinks under the view: the bar clamps its value, and the view follows it.
struct RangeShrink {
    // Also used as the test's name, where gtest accepts letters and digits only, hence no spaces.
    const char* change;
    bool horizontal;
    std::function<void(InputGrid&)> before; // brings the view to the end of the old range
    std::function<void(InputGrid&)> shrink;
    int expected;
    int ownReports = 0; // moves the shrinking calls report themselves
};

// gtest finds this through the argument's type and prints the case by name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const RangeShrink& c, std::ostream* os) {
    *os << c.change;
}

class ShrinkingRange : public testing::TestWithParam<RangeShrink> {};

// The shrinking call changes the range, and the render in DrawnTrack makes the bar clamp. Bar and
// view must then agree and the move must be reported once, besides the reports the case makes
// itself. The final step back shows that scrolling starts from the clamped value and not from the
// old one.
TEST_P(ShrinkingRange, TheViewFollowsTheClampedBarAndReportsItOnce) {
    const RangeShrink& c = GetParam();
    InputGrid g;
    c.before(g);
    g.host.Render();
    g.Clear();
    c.shrink(g);
    const int bar = DrawnTrack(g, c.horizontal).value;
    EXPECT_EQ(bar, c.expected);
    EXPECT_EQ(c.horizontal ? g.host.grid.Integer("HScrollValue") : g.host.grid.VScrollValue(), c.expected);
    EXPECT_EQ(g.Count(c.horizontal ? "OnHScoll" : "OnVScoll"), 1 + c.ownReports);
    g.Clear();
    g.Wheel(c.horizontal ? -1 : 0, c.horizontal ? 0 : -1);
    EXPECT_EQ(c.horizontal ? g.host.grid.Integer("HScrollValue") : g.host.grid.VScrollValue(), c.expected - 1)
        << "one step back moves one row or column";
}

// Expected ends: 200 more pixels show 12 more full rows, 22 in all, so 100 - 22 + 1 = 79; 50 rows
// give 50 - 10 + 1 = 41; and position 7 falls back to 4 when four columns are left.
INSTANTIATE_TEST_SUITE_P(Bars, ShrinkingRange,
                         testing::Values(RangeShrink{"WindowEnlarged", false,
                                                     [](InputGrid& g) { g.host.grid.SetVScrollValue(91); },
                                                     [](InputGrid& g) { g.host.view->resize(300, 400); }, 79},
                                         RangeShrink{"FewerRowsKeepingThePosition", false,
                                                     [](InputGrid& g) { g.host.grid.SetVScrollValue(91); },
                                                     [](InputGrid& g) {
                                                         g.host.grid.ReQuery(50, true);
                                                         g.host.grid.SetVScrollValue(
                                                             91); // the owner puts its old position back
                                                     },
                                                     41, 1},
                                         RangeShrink{"FewerColumns", true,
                                                     [](InputGrid& g) {
                                                         g.host.Set("Cols", 8);
                                                         for (int c = 1; c <= 8; ++c)
                                                             g.host.grid.Column(c).SetWidth(100);
                                                         // Lets the bar take in the eight wide columns before
                                                         // the value is set, since without a horizontal range
                                                         // the setter leaves it at 1.
                                                         g.host.Render();
                                                         g.host.grid.SetInteger("HScrollValue", 7);
                                                     },
                                                     [](InputGrid& g) { g.host.Set("Cols", 4); }, 4}),
                         [](const testing::TestParamInfo<RangeShrink>& info) {
                             return std::string(info.param.change);
                         });

TEST(ScrollBarThumb, FollowsThePointerOneToOne) {
    InputGrid g;
    const platform::graphics::Rect start = platform::graphics::TrackThumbBounds(DrawnTrack(g, false));
    ASSERT_FALSE(start.IsEmpty());
    plugin::input::Pointer().buttonDown = true;
    // The thumb is taken at its middle, so the pointer keeps a fixed distance from the thumb's top
    // during the drag.
    const int grip = start.top + start.Height() / 2;
    EXPECT_TRUE(g.Press(292, grip));
    // The distances are measured from the start and do not add up: after 60 the pointer goes back
    // to 20, and the thumb must come back with it. One pixel of rounding is allowed.
    for (int moved : {5, 28, 60, 20}) {
        g.Drag(292, grip + moved);
        const platform::graphics::Rect thumb = platform::graphics::TrackThumbBounds(DrawnTrack(g, false));
        EXPECT_NEAR(thumb.top, start.top + moved, 1) << "pointer moved " << moved << " px";
    }
    plugin::input::Pointer().buttonDown = false;
    g.Release(292, grip + 20);
}

} // namespace

namespace {

// With the horizontal bar hidden a step right moves the hidden bar without redrawing; the move
// must still draw its new selection.
TEST(SelectionMoves, RightPastTheViewWithTheBarHiddenStillDrawsTheSelection) {
    InputGrid g;
    g.host.Set("Cols", 8);
    for (int c = 1; c <= 8; ++c)
        g.host.grid.Column(c).SetWidth(100);
    g.host.SetFlag("HorizontalScrollbar", false);
    g.host.Render();
    g.host.grid.Selection().Set(2, 1);
    g.host.Render();
    // A deep copy, so that drawing done by the keys cannot change the picture taken before them.
    const QImage before = g.host.view->BackingImage().copy();
    g.Clear();
    g.Key(124);
    g.Key(124);
    EXPECT_EQ(g.Selected("FirstSelectedColumn"), 4);
    EXPECT_EQ(g.Count("OnHScoll"), 0) << "the hidden bar moves alone";
    EXPECT_EQ(g.host.grid.Integer("HScrollValue"), 1);
    // The row drawn without re-rendering shows the selection left column 2.
    const QImage after = g.host.view->BackingImage();
    // The point x = 150 is inside column 2, which spans 100 to 200. It was drawn selected before
    // and must look different once column 4 is the current one.
    EXPECT_NE(before.pixel(150, InputGrid::Y(1)), after.pixel(150, InputGrid::Y(1)));
}

} // namespace
