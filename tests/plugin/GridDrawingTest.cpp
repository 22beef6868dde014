// What the grid draws into its hosted control's image, checked at fixed pixels with a distinct
// colour for every palette entry; theme glyphs are recorded, not drawn.
#include "tests/plugin/HostedGrid.h"

#include "platform/graphics/Theme.h"
#include "platform/plugin/DataGridRow.h"
#include "platform/plugin/HostClass.h"
#include "platform/plugin/HostGraphics.h"
#include "platform/plugin/HostObjects.h"
#include "platform/plugin/HostValues.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using gridtest::HostedGrid;
using gridtest::RowTop;
using platform::graphics::ThemeCall;

// 300 x 200 with header and both bars: columns 60, 50, 40 (filler from x 151), rows of 16.
class DrawnGrid : public testing::Test {
protected:
    // The handler only records row numbers and leaves the row data blank, so the pixel checks meet
    // plain cell fills. Widths are set after Open and before the first Render, which the x
    // positions in the tests rely on.
    void SetUp() override {
        host.grid.events.RequestRowData = [this](int n, plugin::DataGridRow&) { requested.push_back(n); };
        host.Open();
        host.grid.Column(1).SetWidth(60);
        host.grid.Column(2).SetWidth(50);
        host.grid.Column(3).SetWidth(40);
        host.grid.ReQuery(100, true);
    }

    QRgb At(const QImage& image, int x, int y) const { return image.pixel(x, y); }

    HostedGrid host{300, 200};
    // Row numbers in the order the grid asked for them. gtest builds a new fixture for each test,
    // so the list starts empty.
    std::vector<int> requested;
};

// The colour belongs to the row number, not to the slot on screen: with the scroll value at 2,
// slot 1 shows row 2 and so turns even.
TEST_F(DrawnGrid, RowsAlternateByAbsoluteNumberAndSwapAfterAScroll) {
    const QImage first = host.Render();
    EXPECT_EQ(At(first, 5, RowTop(1) + 3), HostedGrid::kOddCell);
    EXPECT_EQ(At(first, 5, RowTop(2) + 3), HostedGrid::kEvenCell);
    host.grid.SetVScrollValue(2); // the rows are redrawn at once
    // Read without another Render, so only what the scroll itself drew can satisfy the checks.
    const QImage scrolled = host.view->BackingImage();
    EXPECT_EQ(At(scrolled, 5, RowTop(1) + 3), HostedGrid::kEvenCell);
    EXPECT_EQ(At(scrolled, 5, RowTop(2) + 3), HostedGrid::kOddCell);
}

// Column 1 is 60 wide and starts at x 1, so its cell fills 1 to 59 and its line is x 60. Row 1
// starts at y 18 and is 16 high, so its line is y 33, which is top + 15.
TEST_F(DrawnGrid, GridLinesLieInEachPiecesLastColumnAndRow) {
    const QImage image = host.Render();
    const int top = RowTop(1);
    EXPECT_EQ(At(image, 59, top + 3), HostedGrid::kOddCell);
    EXPECT_EQ(At(image, 60, top + 3), HostedGrid::kGridLine);
    EXPECT_EQ(At(image, 5, top + 14), HostedGrid::kOddCell);
    EXPECT_EQ(At(image, 5, top + 15), HostedGrid::kGridLine);
    // Right of the last column each row ends in the empty area's colours.
    EXPECT_EQ(At(image, 149, top + 3), HostedGrid::kOddCell);
    // 1 + 60 + 50 + 40 - 1 = 150 is the line of column 3, the last pixel before the filler.
    EXPECT_EQ(At(image, 150, top + 3), HostedGrid::kGridLine);
    EXPECT_EQ(At(image, 200, top + 3), HostedGrid::kOddBack);
    EXPECT_EQ(At(image, 200, top + 15), HostedGrid::kOutOfBoundsLine);
    // The filler alternates with its row as the cells do, but from its own pair of colours.
    EXPECT_EQ(At(image, 200, RowTop(2) + 3), HostedGrid::kEvenBack);
}

TEST_F(DrawnGrid, TheFirstRowStartsBelowTheHeaderAndTheLastIsCutAtTheDataArea) {
    const QImage image = host.Render();
    EXPECT_EQ(At(image, 5, 18), HostedGrid::kOddCell);
    EXPECT_NE(At(image, 5, 17), HostedGrid::kOddCell);
    // Slot 11 starts at 178 and is cut at the data area's bottom, 184.
    EXPECT_EQ(At(image, 5, RowTop(11)), HostedGrid::kOddCell);
    EXPECT_EQ(At(image, 5, 183), HostedGrid::kOddCell);
    EXPECT_NE(At(image, 5, 184), HostedGrid::kOddCell);
    // The row's own grid line would be at 193, so cutting must not move it up to the edge of the
    // data area.
    EXPECT_NE(At(image, 5, 184), HostedGrid::kGridLine);
}

// The second argument of Set is the row here: row 1 keeps its odd fill and row 2 takes the
// selection. With SelectEntireRow on, the fill also reaches x 140 in column 3, while the filler at
// x 200 keeps its even colour.
TEST_F(DrawnGrid, SelectedRowsTakeTheSelectionFillButNotTheEmptyArea) {
    host.SetFlag("SelectEntireRow", true);
    host.grid.Selection().Set(1, 2);
    const QImage image = host.Render();
    EXPECT_EQ(At(image, 5, RowTop(1) + 3), HostedGrid::kOddCell);
    EXPECT_EQ(At(image, 5, RowTop(2) + 3), HostedGrid::kSelection);
    EXPECT_EQ(At(image, 140, RowTop(2) + 3), HostedGrid::kSelection);
    EXPECT_EQ(At(image, 200, RowTop(2) + 3), HostedGrid::kEvenBack);
}

TEST_F(DrawnGrid, AMarkerDrawsItsTriangleFlushWithTheCellsTopRightCorner) {
    // This first drawing brings row 1 into the cache. The marker is then attached to the cached
    // cell, and the second Render finds it there because a cached row is not requested again.
    host.Render();
    const plugin::ObjectRef marker = gridtest::NewObject("DataGridMarker");
    gridtest::Bind<void (*)(REALobject, RBColor, RBInteger)>(
        "DataGridMarker.Constructor(markerColor as Color,placement as Integer)")(marker.get(), 0x0000FF, 3);
    const plugin::DataGridCell cell = host.grid.Row(1).WritableCell(1);
    gridtest::Property("DataGridCell", "Marker").SetObject(cell.Object(), marker.get());
    const QImage image = host.Render();
    const int top = RowTop(1);
    // QRgb is laid out as alpha, red, green, blue, so this is opaque blue, the value 0x0000FF
    // given to the constructor with full alpha in front.
    const QRgb blue = 0xFF0000FF;
    // Cell 1 covers x 1 to 59: five pixels on the first line, one on the fifth.
    EXPECT_EQ(At(image, 59, top), blue);
    EXPECT_EQ(At(image, 55, top), blue);
    EXPECT_EQ(At(image, 54, top), HostedGrid::kOddCell);
    EXPECT_EQ(At(image, 59, top + 4), blue);
    EXPECT_EQ(At(image, 58, top + 4), HostedGrid::kOddCell);
    EXPECT_EQ(At(image, 59, top + 5), HostedGrid::kOddCell);
}

// Rows cached at 16 pixels stay 16 high when the default drops to 10; a row that ends in the
// filler is copied whole, so the slot shows nothing of the row drawn there before.
TEST_F(DrawnGrid, ARowTallerThanTheDefaultIsCopiedWithItsOwnHeight) {
    // Caches rows 1 to 11 at the default height of 16; the change on the next line must not reach
    // them.
    host.Render();
    host.Set("DefaultRowHeight", 10);
    host.grid.SetVScrollValue(2); // rows 2 to 11 (cached) move up one slot, drawn at once
    const QImage image = host.view->BackingImage();
    for (const int line : {10, 14}) {
        EXPECT_EQ(At(image, 5, RowTop(1) + line), HostedGrid::kEvenCell) << line;
        EXPECT_EQ(At(image, 200, RowTop(1) + line), HostedGrid::kEvenBack) << line;
    }
    // The closing line is at 15, the end of the row's own height, and not at 9 where a row of the
    // new default height would end.
    EXPECT_EQ(At(image, 200, RowTop(1) + 15), HostedGrid::kOutOfBoundsLine);
}

// The request event serves as a probe of the cache: a row number appears in the list only when the
// grid had no stored row to draw from.
TEST_F(DrawnGrid, RowsAreRequestedOnlyWhenNotCached) {
    host.Render();
    // Row 11 is asked for although its slot is cut at the bottom, since part of it is visible.
    EXPECT_EQ(requested, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    requested.clear();
    host.Render();
    EXPECT_TRUE(requested.empty());
    host.grid.SetVScrollValue(2);
    // Slots 1 to 11 now show rows 2 to 12, and only row 12 has not been drawn before.
    EXPECT_EQ(requested, (std::vector<int>{12}));
}

// With three rows, slot 4 is the first empty one. Empty slots go on alternating as if the
// numbering continued, so slot 4 is even and slot 5 odd, but in the empty area's colours.
TEST(DrawnGridRows, EmptySlotsTakeTheEmptyAreaColoursByParity) {
    HostedGrid host(300, 200);
    host.Open();
    host.grid.Column(1).SetWidth(60);
    host.grid.ReQuery(3, true);
    const QImage image = host.Render();
    EXPECT_EQ(image.pixel(5, RowTop(3) + 3), HostedGrid::kOddCell);
    EXPECT_EQ(image.pixel(5, RowTop(4) + 3), HostedGrid::kEvenBack);
    EXPECT_EQ(image.pixel(5, RowTop(5) + 3), HostedGrid::kOddBack);
    // Column lines continue through empty slots at the same x, 60 for column 1, in the empty
    // area's line colour.
    EXPECT_EQ(image.pixel(60, RowTop(4) + 3), HostedGrid::kOutOfBoundsLine);
    EXPECT_EQ(image.pixel(5, RowTop(4) + 15), HostedGrid::kOutOfBoundsLine);
    // The last real row still closes with the normal grid line; the other line colour begins with
    // the slot after it.
    EXPECT_EQ(image.pixel(5, RowTop(3) + 15), HostedGrid::kGridLine);
}

TEST(DrawnGridRows, WithoutHeaderTheFirstRowStartsTwoPixelsDown) {
    HostedGrid host(300, 200);
    host.Open();
    // Turned off before the first Render, so the first layout is already made without a header.
    host.SetFlag("HasHeader", false);
    host.grid.ReQuery(10, true);
    const QImage image = host.Render();
    EXPECT_EQ(image.pixel(5, RowTop(1, false)), HostedGrid::kOddCell);
    // The pixel just above the first row must not have the row's fill; a row placed one line too
    // high would fail here.
    EXPECT_NE(image.pixel(5, RowTop(1, false) - 1), HostedGrid::kOddCell);
    EXPECT_EQ(image.pixel(5, RowTop(2, false) + 3), HostedGrid::kEvenCell);
}

// Four columns 60, 50, 40, 200, wide enough to scroll sideways.
class WideGrid : public testing::Test {
protected:
    // Rows are filled when the grid asks for them. In row 1, if wanted, cell 2 takes a long text
    // and a span of 2, so it covers columns 2 and 3. Column 3 carries a value in each row, which
    // its cells show as check boxes.
    void SetUp() override {
        host.grid.events.RequestRowData = [this](int n, plugin::DataGridRow& row) {
            if (n == 1 && spanRowOne) {
                // The text has to run past column 2, which is 50 wide, so that glyph pixels fall
                // into the column 3 part of the span.
                row.CellText(2, QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMM"));
                gridtest::Property("DataGridCell", "Alignment").SetInteger(row.WritableCell(2).Object(), 10);
                gridtest::Bind<void (*)(REALobject, RBInteger, RBInteger)>(
                    "DataGridRow.CellColSpan(x as Integer) as Integer.Set")(row.Object(), 2, 2);
            }
            row.WritableCell(3).SetValue(1);
        };
        host.Open();
        // The fourth column must exist before its width is set in the loop below. The widths add
        // up to 350, more than the control's 300, so there is something to scroll to.
        host.Set("Cols", 4);
        host.grid.Column(3).SetCellFactoryID(3);
        const int widths[] = {60, 50, 40, 200};
        for (int c = 1; c <= 4; ++c)
            host.grid.Column(c).SetWidth(widths[c - 1]);
    }

    HostedGrid host{300, 200};
    // Read while row 1 is being filled, so a test has to set it before the row is first drawn.
    bool spanRowOne = false;
};

// Column 2, where the span begins, is scrolled out of view. The text must still be laid out from
// the span's real start, so the visible part is identical to the same part in the unscrolled
// drawing.
TEST_F(WideGrid, ASpanScrolledIntoIsDrawnOnceShiftedByItsHiddenPart) {
    spanRowOne = true;
    host.grid.ReQuery(20, true);
    const QImage whole = host.Render();
    host.Set("HScrollValue", 3);
    const QImage scrolled = host.Render();
    // The span's part in column 3 (x 111 to 149 unscrolled) is what the first piece shows now.
    bool textSeen = false;
    // Fifteen lines and 39 columns leave out the grid lines at the row's bottom and at the
    // column's right edge.
    for (int y = RowTop(1); y < RowTop(1) + 15; ++y) {
        for (int x = 0; x < 39; ++x) {
            ASSERT_EQ(scrolled.pixel(1 + x, y), whole.pixel(111 + x, y)) << x << "," << y;
            textSeen |= scrolled.pixel(1 + x, y) != HostedGrid::kOddCell;
        }
    }
    // Two blank areas would also compare equal, so at least one pixel must differ from the cell
    // fill for the comparison to mean anything.
    EXPECT_TRUE(textSeen);
    // Column 3 is 40 wide and now starts at x 1, so its line, and with it the end of the span, is
    // at x 40.
    EXPECT_EQ(scrolled.pixel(40, RowTop(1) + 3), HostedGrid::kGridLine);
}

TEST_F(WideGrid, FrozenColumnsStayAndTheRestFollowTheScroll) {
    host.Set("FreezeCols", 1);
    host.grid.ReQuery(20, true);
    host.Render();
    // Collects the left edges of the check boxes in drawing order. Header buttons are recorded
    // under the same kind of call, so the button kind has to be tested as well.
    auto boxLefts = [this] {
        std::vector<int> lefts;
        for (const ThemeCall& call : host.Calls(ThemeCall::Kind::Button)) {
            if (call.buttonKind == platform::graphics::ButtonKind::CheckBox)
                lefts.push_back(call.rect.left);
        }
        return lefts;
    };
    const std::vector<int> unscrolled = boxLefts();
    ASSERT_FALSE(unscrolled.empty());
    // 60 + 50 = 110. The recorded rectangles count from 0, while the first pixel of column 3 in
    // the image is x 111.
    EXPECT_EQ(unscrolled.front(), 110); // columns 1 and 2 before column 3
    // Without this the list would still begin with the boxes of the first drawing, and front()
    // would return 110 again.
    host.theme.Clear();
    host.Set("HScrollValue", 3);
    host.Render();
    const std::vector<int> scrolled = boxLefts();
    ASSERT_FALSE(scrolled.empty());
    EXPECT_EQ(scrolled.front(), 60); // column 1 kept, then column 3
}

} // namespace

namespace {

// A pass that moves down by the row height makes no progress at 0 and goes backwards at -16. The
// test expects some rows to be requested, but at most 200 of the 1000, and the pass to return at
// all.
TEST(DrawingFaults, RowsOfHeightZeroOrLessStillEndThePass) {
    for (const int height : {0, -16}) {
        HostedGrid host(300, 200);
        int requests = 0;
        host.grid.events.RequestRowData = [&](int, plugin::DataGridRow&) { ++requests; };
        host.Open();
        host.Set("DefaultRowHeight", height);
        host.grid.ReQuery(1000, true);
        host.Render();
        EXPECT_GT(requests, 0) << height;
        EXPECT_LE(requests, 200) << height;
    }
}

// Selecting and scrolling are called before anything has been painted. They must neither request
// rows nor fail, and the scroll to 40 leaves the position at 1. The first Render then asks for the
// usual 11 rows.
TEST(DrawingFaults, NothingIsDrawnOrScrolledBeforeTheFirstPaint) {
    HostedGrid host(300, 200);
    int requests = 0;
    host.grid.events.RequestRowData = [&](int, plugin::DataGridRow&) { ++requests; };
    host.Open();
    host.grid.ReQuery(100, true);
    host.SetFlag("SelectEntireRow", true);
    host.grid.Selection().Set(1, 2); // refreshes the rows: there is no buffer yet
    host.grid.SetVScrollValue(40);   // there are no bars yet
    host.Set("HScrollValue", 2);
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(host.grid.VScrollValue(), 1);
    host.Render();
    EXPECT_EQ(requests, 11);
}

// Cell 2 claims 200 columns when only columns 2 and 3 are left. The row has to end at the last
// column, and the slots after the five rows must be drawn as usual.
TEST(DrawingFaults, ASpanWiderThanTheColumnsLeftEndsItsRow) {
    HostedGrid host(300, 200);
    host.grid.events.RequestRowData = [](int, plugin::DataGridRow& row) {
        gridtest::Bind<void (*)(REALobject, RBInteger, RBInteger)>(
            "DataGridRow.CellColSpan(x as Integer) as Integer.Set")(row.Object(), 2, 200);
    };
    host.Open();
    host.grid.ReQuery(5, true);
    const QImage image = host.Render();
    EXPECT_EQ(image.pixel(200, RowTop(1) + 3), HostedGrid::kOddCell); // the span covers the rest
    EXPECT_EQ(image.pixel(5, RowTop(6) + 3), HostedGrid::kEvenBack);
}

// The grid is drawn into a picture's graphics instead of a hosted widget, so the test installs its
// own theme recorder and calls the class's drawing function itself.
TEST(OffscreenDrawing, FillsTheInteriorWhereItLiesInTheGivenGraphics) {
    gridtest::Grid();
    platform::graphics::RecordingThemeBackend theme;
    platform::graphics::SetThemeBackend(&theme);
    plugin::DataGrid grid;
    grid.Open();
    // Top 30, left 50, bottom 230, right 350: the same 300 by 200 as the picture. An offset that
    // is not zero shows whether window coordinates are turned into picture coordinates.
    grid.State()->bounds = {30, 50, 230, 350}; // away from the window's corner
    const plugin::ObjectRef picture = plugin::ObjectRef::Adopt(plugin::NewPicture(300, 200));
    // Black marks what the drawing leaves alone, as the interior is filled with white.
    plugin::PictureOf(picture.get())->Image().fill(Qt::black);
    const plugin::ObjectRef graphics = plugin::ObjectRef::Adopt(plugin::NewGraphics(picture.get()));
    plugin::ClassOf(grid.Instance())->behaviour->drawOffscreenFunction(grid.Instance(), graphics.get());
    const QImage& image = plugin::PictureOf(picture.get())->Image();
    EXPECT_EQ(image.pixel(1, 100), 0xFFFFFFFF);
    EXPECT_EQ(image.pixel(298, 197), 0xFFFFFFFF);
    // The interior covers x 1 to 298 and starts at y 2, so the outermost pixels on each side must
    // still be black.
    EXPECT_EQ(image.pixel(0, 100), 0xFF000000);
    EXPECT_EQ(image.pixel(299, 100), 0xFF000000);
    EXPECT_EQ(image.pixel(150, 199), 0xFF000000);
    EXPECT_EQ(image.pixel(150, 0), 0xFF000000);
    // The frame is drawn around the same interior, given in window coordinates.
    const auto frames = theme.CallsOf(ThemeCall::Kind::ListBoxFrame);
    ASSERT_EQ(frames.size(), 1u);
    // The order is top, left, bottom, right: 30 + 2, 50 + 1, 230 - 1 and 350 - 1.
    EXPECT_EQ(frames[0].rect, (platform::graphics::Rect{32, 51, 229, 349}));
    // The recorder is a local object, so the pointer to it is taken back before it goes out of
    // scope.
    platform::graphics::SetThemeBackend(nullptr);
}

} // namespace

namespace {

// Drawing changes the port's clip and colours inside a bracket, and brackets can nest. After a
// full drawing and a row refresh the port must be back at its starting state: clip wide open,
// black on white.
TEST(DrawingFaults, NestedDrawingBracketsPutThePortBackOnceAtTheEnd) {
    HostedGrid host(300, 200);
    host.Open();
    host.grid.ReQuery(100, true);
    host.Render();                // a full drawing sets the bar ranges inside its own bracket
    host.grid.SetVScrollValue(3); // a row refresh
    const plugin::ObjectRef graphics = plugin::ObjectRef::Adopt(plugin::NewGraphics(host.grid.Instance()));
    const platform::graphics::Port* port = plugin::GraphicsPort(graphics.get());
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->Clip(), platform::graphics::Port::WideOpen());
    EXPECT_EQ(port->ForeColor(), platform::graphics::RgbColor::Black());
    EXPECT_EQ(port->BackColor(), platform::graphics::RgbColor::White());
}

} // namespace
