// Where the grid puts its frame, header buttons, scroll bars and focus ring, and the ranges it
// gives the bars, read from the recorded theme calls of a hosted grid.
#include "tests/plugin/HostedGrid.h"

#include "platform/plugin/ControlState.h"
#include "platform/plugin/HostControls.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gridtest::HostedGrid;
using platform::graphics::Rect;
using platform::graphics::ThemeCall;

// Rect stores top, left, bottom, right. This takes the edges in x, y order, so Ltrb(1, 2, 298,
// 198) gives {2, 1, 198, 298}.
Rect Ltrb(int left, int top, int right, int bottom) {
    return {top, left, bottom, right};
}

// Each bar drawn leaves one arrows call, so this yields one rectangle per bar and painting, oldest
// first. After several paintings only the end of the list describes the current layout.
std::vector<Rect> BarRects(const HostedGrid& host) {
    std::vector<Rect> rects;
    for (const ThemeCall& call : host.Calls(ThemeCall::Kind::ScrollBarArrows))
        rects.push_back(call.rect);
    return rects;
}

// The last track drawn of a bar.
platform::graphics::TrackDrawInfo LastTrack(const HostedGrid& host, bool horizontal) {
    // Stays at its default values if no track matches, so a missing bar shows up as a failed
    // comparison in the test.
    platform::graphics::TrackDrawInfo found;
    for (const ThemeCall& call : host.Calls(ThemeCall::Kind::Track)) {
        // Tracks that are not scroll bars are passed over, and each later match replaces the one
        // before it.
        if (call.track.kind == platform::graphics::TrackKind::ScrollBar &&
            call.track.Horizontal() == horizontal)
            found = call.track;
    }
    return found;
}

TEST(Layout, A300By200GridWithHeaderAndBothBars) {
    HostedGrid host(300, 200);
    host.Open();
    host.grid.ReQuery(100, true);
    host.Render();
    // The first layout shares DataWidth 284 + 1 among the three columns; later ones get 50.
    EXPECT_EQ(host.grid.Column(1).Width(), 95);
    EXPECT_EQ(host.grid.Integer("DefaultColumnWidth"), 50);
    const auto frames = host.Calls(ThemeCall::Kind::ListBoxFrame);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back().rect, Ltrb(1, 2, 298, 198));
    const std::vector<Rect> bars = BarRects(host);
    ASSERT_EQ(bars.size(), 2u);
    // The bars overlap by one pixel each way: this one starts at x 284 where the other ends at
    // 285, and ends at y 185 where the other starts at 184.
    EXPECT_EQ(bars[0], Ltrb(284, 18, 300, 185)); // vertical: below the header, above the corner
    EXPECT_EQ(bars[1], Ltrb(0, 184, 285, 200));  // horizontal
    // 100 rows of 16 in ClientHeight 165: 11 rows a page, 11 slots drawn.
    const auto vertical = LastTrack(host, false);
    EXPECT_EQ(vertical.min, 1);
    // Ten whole rows fit, 10 x 16 = 160 of 165, so at position 91 the rows 91 to 100 are all fully
    // visible.
    EXPECT_EQ(vertical.max, 91);
    EXPECT_EQ(vertical.viewSize, 11);
    // 3 x 95 = 285 <= ClientWidth 283 + 2: no horizontal range.
    EXPECT_EQ(LastTrack(host, true).max, 1);
}

// Five rows of 16 take 80 pixels and fit into the data area, so the maximum falls to the minimum
// of 1 and the page size to 1 as well.
TEST(Layout, FewRowsGiveTheVerticalBarNoRangeUnlessScrolled) {
    HostedGrid host(300, 200);
    host.Open();
    host.grid.ReQuery(5, true);
    host.Render();
    const auto track = LastTrack(host, false);
    EXPECT_EQ(track.max, 1);
    EXPECT_EQ(track.viewSize, 1);
}

// Six columns of 80 make 480, too wide for the control. The bar counts columns, not pixels, and
// the frozen one is no scroll position: 6 - 1 = 5. No rows are needed for this.
TEST(Layout, OverflowingColumnsGiveTheHorizontalBarARangeLessTheFrozenOnes) {
    HostedGrid host(300, 200);
    host.Open();
    host.Set("Cols", 6);
    host.Set("FreezeCols", 1);
    for (int c = 1; c <= 6; ++c)
        host.grid.Column(c).SetWidth(80);
    host.Render();
    EXPECT_EQ(LastTrack(host, true).max, 5);
}

// One sort setting with what it should do to the three column buttons. A sortColumn of 0 means
// that no column is sorted.
struct HeaderCase {
    const char* name;
    int sortColumn;
    bool backwards;
    std::vector<int> adornments; // buttons 0, 1, 2
    std::vector<int> values;
};

class HeaderButtons : public testing::TestWithParam<HeaderCase> {};

// Each button starts one pixel before the sum of the widths to its left and ends at the sum
// including its own: column 2 runs from 100 - 1 = 99 to 100 + 80 = 180. Neighbours therefore share
// a border pixel.
TEST_P(HeaderButtons, SitOnSharedBordersWithTheSortColumnOn) {
    const HeaderCase& c = GetParam();
    HostedGrid host(302, 200); // a strip 300 wide
    host.Open();
    const int widths[] = {100, 80, 60};
    for (int k = 1; k <= 3; ++k)
        host.grid.Column(k).SetWidth(widths[k - 1]);
    host.Set("SortIndicatorColumn", c.sortColumn);
    host.SetFlag("SortedBackwardsFlag", c.backwards);
    host.Render();
    std::vector<ThemeCall> buttons;
    for (const ThemeCall& call : host.Calls(ThemeCall::Kind::Button)) {
        if (call.buttonKind == platform::graphics::ButtonKind::ListHeader)
            buttons.push_back(call);
    }
    // Guards the step back by five below, which would leave the vector if fewer buttons had been
    // recorded.
    ASSERT_GE(buttons.size(), 5u);
    const std::vector<ThemeCall> strip(buttons.end() - 5, buttons.end()); // the last painting
    EXPECT_EQ(strip[0].rect, Ltrb(-1, 0, 100, 17));
    EXPECT_EQ(strip[1].rect, Ltrb(99, 0, 180, 17));
    EXPECT_EQ(strip[2].rect, Ltrb(179, 0, 240, 17));
    EXPECT_EQ(strip[3].rect, Ltrb(239, 0, 287, 17)); // filler
    EXPECT_EQ(strip[4].rect, Ltrb(285, 0, 300, 17)); // corner
    // Only the sort column has value 1. Its left neighbour carries 0x80 and its right one 0x40,
    // and a backwards sort adds 0x100 on the column itself. With column 1 sorted there is no left
    // neighbour, so only button 1 is marked.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(strip[k].button.adornment, c.adornments[k]) << k;
        EXPECT_EQ(strip[k].button.value, c.values[k]) << k;
    }
    EXPECT_EQ(strip[3].button.value, 0);
    EXPECT_EQ(strip[4].button.adornment, 0);
}

// The case names become part of the test names, for which gtest demands unique names made of plain
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Sorts, HeaderButtons,
                         testing::Values(HeaderCase{"none", 0, false, {0, 0, 0}, {0, 0, 0}},
                                         HeaderCase{
                                             "secondBackwards", 2, true, {0x80, 0x100, 0x40}, {0, 1, 0}},
                                         HeaderCase{"firstForwards", 1, false, {0, 0x40, 0}, {1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two settings of the grid and whether the bottom right corner should then be missing from the
// ring.
struct FocusCase {
    const char* name;
    bool horizontalBar;
    bool resizeGlyph;
    bool cornerCut;
};

class FocusRing : public testing::TestWithParam<FocusCase> {};

// The corner is left out when both bars meet there, or when the resize glyph takes the place of
// the horizontal bar. With the vertical bar alone the ring is a full rectangle.
TEST_P(FocusRing, CoversTheControlInsetByOneLessTheCornerBetweenTheBars) {
    const FocusCase& c = GetParam();
    HostedGrid host(300, 200);
    host.Open();
    host.SetFlag("HorizontalScrollbar", c.horizontalBar);
    host.SetFlag("ShowResizeGlyph", c.resizeGlyph);
    // Set straight in the control's state, so the test does not depend on the window system giving
    // the widget the focus.
    host.grid.State()->focus = true;
    host.Render();
    const auto rings = host.Calls(ThemeCall::Kind::FocusRing);
    ASSERT_FALSE(rings.empty());
    const platform::graphics::Region& region = rings.back().region;
    EXPECT_EQ(region.Bounds(), Ltrb(1, 1, 299, 199));
    // (298, 198) is the last pixel inside the bounds, whose right and bottom edges are exclusive.
    // (283, 198) lies just left of the corner, which starts at x 284, and must stay in the ring in
    // each case.
    EXPECT_EQ(region.Contains({298, 198}), !c.cornerCut);
    EXPECT_TRUE(region.Contains({283, 198}));
}

INSTANTIATE_TEST_SUITE_P(Bars, FocusRing,
                         testing::Values(FocusCase{"bothBars", true, false, true},
                                         FocusCase{"verticalOnly", false, false, false},
                                         FocusCase{"verticalWithResizeGlyph", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The glyph keeps the corner free although no second bar is drawn: the bar ends at 200 - 15 = 185,
// the same as with a horizontal bar.
TEST(Layout, WithoutHorizontalBarAndWithResizeGlyphTheVerticalBarEnds15Up) {
    HostedGrid host(300, 200);
    host.Open();
    host.SetFlag("HorizontalScrollbar", false);
    host.SetFlag("ShowResizeGlyph", true);
    host.Render();
    const std::vector<Rect> bars = BarRects(host);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].bottom, 185);
}

// Events in the order the grid raises them.
std::vector<std::string>& EventLog() {
    // Shared by a plain function and a lambda, so that one list holds the order across both kinds
    // of event. It lives as long as the program, so a test has to clear it first.
    static std::vector<std::string> log;
    return log;
}

// Handed over as a bare function pointer, which cannot carry captured state; hence the log behind
// a function.
void OnControlResized(REALcontrolInstance) {
    EventLog().push_back("ControlResized");
}

TEST(FirstPaint, ControlResizedTwiceBeforeControlCreatedThenOncePerNewSize) {
    EventLog().clear();
    HostedGrid host(300, 200);
    // Attached before Open, so that no early event is missed. The second Render below must add
    // nothing, as the size has not changed.
    plugin::SetEventHandler(host.grid.Instance(), "ControlResized",
                            reinterpret_cast<REALproc>(&OnControlResized), plugin::HandlerLayer::Instance);
    host.grid.events.ControlCreated = [] { EventLog().push_back("ControlCreated"); };
    host.Open();
    host.Render();
    host.Render();
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"ControlResized", "ControlResized", "ControlCreated"}));
    // Qt holds back the resize event of a hidden widget until it is shown. The log is cleared
    // after showing, so only the event of the new size is counted.
    host.view->show();
    EventLog().clear();
    host.view->resize(320, 220);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"ControlResized"}));
    EXPECT_EQ(host.Render().size(), QSize(320, 220));
    // The bar follows the new size: top 220 - 16 = 204 and right 320 - 15 = 305.
    EXPECT_EQ(BarRects(host).back(), Ltrb(0, 204, 305, 220));
}

} // namespace

namespace {

// While drawing is locked the image keeps its old content, so slot 3 still shows row 3 though only
// two rows are left. The unlock alone must replace it with the empty area's colour; no Render is
// called in between.
TEST(HostedControlRedraws, AnUnlockAfterABulkChangeRedrawsTheImageAtOnce) {
    HostedGrid host(300, 200);
    host.Open();
    host.grid.ReQuery(100, true);
    host.Render();
    host.grid.SetLockDrawing(true);
    host.grid.ReQuery(2, true);
    EXPECT_EQ(host.view->BackingImage().pixel(5, gridtest::RowTop(3) + 3), HostedGrid::kOddCell);
    host.grid.SetLockDrawing(false); // the grid asks the host, which draws into the image now
    EXPECT_EQ(host.view->BackingImage().pixel(5, gridtest::RowTop(3) + 3), HostedGrid::kOddBack);
}

TEST(HostedControlRedraws, AChildWidgetReportsItsPlaceInTheWindow) {
    QWidget window; // outlives the grid's widget, which it holds as a child
    window.resize(400, 300);
    // Created without a size, since the widget gets its real geometry once it has been placed in
    // the window.
    HostedGrid host(0, 0);
    host.view->setParent(&window);
    host.view->setGeometry(30, 40, 300, 200);
    host.Open();
    window.show();
    host.Render();
    const REALrect& bounds = host.grid.State()->bounds;
    EXPECT_EQ(bounds.left, 30);
    EXPECT_EQ(bounds.top, 40);
    EXPECT_EQ(bounds.right, 330);
    EXPECT_EQ(bounds.bottom, 240);
    // Drawn in window coordinates, shown from the image's corner.
    EXPECT_EQ(host.view->BackingImage().pixel(5, gridtest::RowTop(1) + 3), HostedGrid::kOddCell);
    const std::vector<Rect> bars = BarRects(host);
    ASSERT_FALSE(bars.empty());
    // The horizontal bar of a 300 by 200 grid, (0, 184, 285, 200), moved by the widget's position
    // of 30 and 40.
    EXPECT_EQ(bars.back(), Ltrb(30, 224, 315, 240));
}

} // namespace
