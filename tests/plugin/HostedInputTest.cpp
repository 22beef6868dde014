// The hosted widget hands Qt's mouse, key and wheel events to the grid, offscreen.
#include "tests/plugin/InputGrid.h"

#include "platform/plugin/HostInput.h"
#include "tests/support/QtPrinting.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using gridtest::InputGrid;
using Args = std::vector<int>;

// Shows and activates an InputGrid's widget before each test, so that events take the way through
// Qt and not straight to the grid's callbacks. The member g is complete before the constructor
// body uses it.
class HostedInput : public testing::Test {
protected:
    HostedInput() {
        view().show();
        view().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view()));
        // Drops what showing and activating the window has logged, so that the counts in the tests
        // start at zero.
        g.Clear();
    }
    QWidget& view() { return *g.host.view; }
    void Click(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&view(), button, Qt::NoModifier, QPoint(x, y));
    }
    // The angle is in Qt's units, where 120 is one notch, and a negative value scrolls towards
    // higher rows. sendEvent delivers at once, so the result can be checked right after the call.
    void Wheel(int angle) {
        const QPoint at(50, 50);
        QWheelEvent event(at, view().mapToGlobal(at), {}, {0, angle}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view(), &event);
    }
    InputGrid g;
};

TEST_F(HostedInput, AClickSelectsAndArrowKeysMoveWithTheirCodes) {
    Click(InputGrid::X(2), InputGrid::Y(3));
    EXPECT_EQ(g.Count("SelectionChanged"), 1);
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 3);
    QTest::keyClick(&view(), Qt::Key_Down, Qt::ShiftModifier);
    // The arguments are character, key code and modifiers. Qt's Down key arrives as code 125 and
    // Left as 123, with Shift as 0x200 and Ctrl as 0x100; the character is 0 for both.
    EXPECT_EQ(g.Last("KeyDown"), (Args{0, 125, 0x200}));
    EXPECT_EQ(g.Selected("FirstSelectedRow"), 4);
    QTest::keyClick(&view(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(g.Last("KeyDown"), (Args{0, 123, 0x100}));
    EXPECT_EQ(g.Selected("FirstSelectedColumn"), 1);
}

TEST_F(HostedInput, ADoubleClickArrivesAsASecondPress) {
    // Qt's order: press, release, then the second press as a double-click event, release.
    const QPoint at(InputGrid::X(1), InputGrid::Y(2));
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(&view(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&view(), Qt::LeftButton, Qt::NoModifier, at);
    // Both presses are logged as MouseDown. The double click comes on top of the second one and
    // carries column 1, row 2 and the point (30, 41).
    EXPECT_EQ(g.Count("MouseDown"), 2);
    EXPECT_EQ(g.Last("CellDblClick"), (Args{1, 2, InputGrid::X(1), InputGrid::Y(2)}));
}

TEST_F(HostedInput, HeaderAndCheckBoxClicksRaiseTheirEvents) {
    // x = 150 lies in column 3, which covers 121 to 180, and y = 8 in the 17-pixel header.
    Click(150, 8);
    EXPECT_EQ(g.Last("ColumnHeaderClick"), (Args{3}));
    g.MakeCheckBoxColumn();
    Click(8, InputGrid::Y(2));
    // The last argument is the cell's state as the handler sees it, so the 1 shows that the box
    // was already checked when the event was raised.
    EXPECT_EQ(g.Last("CellAction"), (Args{1, 2, 0, 0, 1}));
}

TEST_F(HostedInput, TheRightButtonIsAContextualClick) {
    Click(InputGrid::X(1), InputGrid::Y(2), Qt::RightButton);
    EXPECT_EQ(g.Last("MouseDown"), (Args{InputGrid::X(1), InputGrid::Y(2), 1}));
    // The flag must be down again after the click, or a following left click would count as
    // contextual too.
    EXPECT_FALSE(plugin::input::Pointer().contextualClick);
}

TEST_F(HostedInput, AWheelNotchScrollsTheDesktopsLinesAndPartsOfANotchAddUp) {
    // All the counts below rest on three lines per notch.
    ASSERT_EQ(QApplication::wheelScrollLines(), 3);
    Wheel(-120);
    // Each row scrolled raises one event. The notch down moves the top row from 1 to 4. The 40 up
    // is 40 * 3 / 120 = 1 row, to 3, and the two 20s are half a row each, together one, to 2. The
    // last notch, at five lines, goes down to 7 and brings the events to 3 + 1 + 1 + 5 = 10.
    EXPECT_EQ(g.Count("OnVScoll"), 3);
    Wheel(40);
    EXPECT_EQ(g.Count("OnVScoll"), 4) << "a third of a notch is one row";
    Wheel(20);
    Wheel(20);
    EXPECT_EQ(g.Count("OnVScoll"), 5) << "two sixths make one row";
    EXPECT_EQ(g.host.grid.VScrollValue(), 2);
    QApplication::setWheelScrollLines(5);
    Wheel(-120);
    // The setting belongs to the whole application, so it goes back to 3 for the tests that
    // follow.
    QApplication::setWheelScrollLines(3);
    EXPECT_EQ(g.Count("OnVScoll"), 10);
    EXPECT_EQ(g.host.grid.VScrollValue(), 7);
}

TEST_F(HostedInput, AHeldDragBelowTheGridKeepsScrolling) {
    g.host.SetFlag("AreaSelection", true);
    QTest::mousePress(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(InputGrid::X(1), InputGrid::Y(2)));
    QTest::mouseMove(&view(), QPoint(InputGrid::X(1), 199));
    // This event names the left button as held, which makes the move a drag. y = 199 is the last
    // pixel line of the 200-pixel widget, below the rows.
    QMouseEvent move(QEvent::MouseMove, QPointF(InputGrid::X(1), 199), view().mapToGlobal(QPointF(30, 199)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view(), &move);
    const int afterMove = g.Count("OnVScoll");
    EXPECT_GE(afterMove, 1);
    QTest::qWait(300); // the timer repeats the last drag position
    EXPECT_GT(g.Count("OnVScoll"), afterMove);
    QTest::mouseRelease(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(InputGrid::X(1), 199));
    // Counted after the release and compared again after a wait, to show that the release has
    // stopped the repeating.
    const int atRelease = g.Count("OnVScoll");
    QTest::qWait(150);
    EXPECT_EQ(g.Count("OnVScoll"), atRelease);
    EXPECT_EQ(g.Count("MouseUp"), 1);
    // Below the header there are 200 - 17 = 183 pixels, room for 11 whole rows of 16. A higher
    // last row shows that the selection went along with the scrolling.
    EXPECT_GT(g.Selected("LastSelectedRow"), 11);
}

} // namespace

namespace {

TEST_F(HostedInput, AClickGivesTheFocusOnlyWhenTheGridAsksForIt) {
    // The widget may have the focus from being activated, which would hide whether the click gave
    // it.
    view().clearFocus();
    g.host.SetFlag("GetFocusOnClick", false);
    Click(InputGrid::X(1), InputGrid::Y(2));
    EXPECT_FALSE(view().hasFocus());
    g.host.SetFlag("GetFocusOnClick", true);
    Click(InputGrid::X(1), InputGrid::Y(3));
    EXPECT_TRUE(view().hasFocus());
    // The control's own record of the focus has to agree with the widget's.
    EXPECT_TRUE(g.host.grid.State()->focus);
}

} // namespace
