// The columns a grid shows and their order: the rows, the header buttons and the hit tests of
// cells and buttons all walk the frozen columns first, then the scrolled ones from the first
// shown, so that what a row draws lies under its button and is what a point there hits.
#include "tests/plugin/HostedGrid.h"

#include "platform/graphics/Theme.h"
#include "platform/plugin/DataGridRow.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using gridtest::Bind;
using gridtest::HostedGrid;
using gridtest::RowTop;
using platform::graphics::ThemeCall;

using CellFromPointFn = void (*)(REALcontrolInstance, RBInteger, RBInteger, RBInteger*, RBInteger*);

constexpr int kColumns = 8;
constexpr int kDataRight = 283; // the last line of the data area left of the vertical bar
constexpr int kRowOneY = 25;    // a line of the first row, and of the second
constexpr int kRowTwoY = 41;
constexpr int kHeaderY = 8;

// Distinct widths, so that a column drawn out of its place shows in the positions.
int Width(int column) {
    return 20 + 4 * column;
}

// The right edges of pieces of these widths laid side by side, as far as the data area goes.
std::vector<int> RightEdges(const std::vector<int>& widths) {
    std::vector<int> edges;
    int right = 0;
    for (const int width : widths) {
        right += width;
        if (right <= kDataRight)
            edges.push_back(right);
    }
    return edges;
}

// Eight columns in a 300 x 200 grid with header and both bars, 20 rows. A span can be put on
// a cell of row 1.
class ShownColumns : public testing::Test {
protected:
    void SetUp() override {
        host.grid.events.RequestRowData = [this](int n, plugin::DataGridRow& row) {
            if (n == 1 && span.second > 1)
                Bind<void (*)(REALobject, RBInteger, RBInteger)>(
                    "DataGridRow.CellColSpan(x as Integer) as Integer.Set")(row.Object(), span.first,
                                                                            span.second);
        };
        host.Open();
        host.Set("Cols", kColumns);
        for (int c = 1; c <= kColumns; ++c)
            host.grid.Column(c).SetWidth(Width(c));
        host.grid.ReQuery(20, true);
    }

    // Freezes columns, draws once so that the bars exist, scrolls and draws again with a
    // fresh record of the glyphs.
    QImage Show(int frozen, int firstShown) {
        host.Set("FreezeCols", frozen);
        host.Render();
        host.Set("HScrollValue", firstShown);
        EXPECT_EQ(host.grid.Integer("HScrollValue"), firstShown);
        host.theme.Clear();
        return host.Render();
    }

    std::pair<int, int> Hit(int x, int y) const {
        RBInteger column = 99, row = 99;
        Bind<CellFromPointFn>("DataGrid.CellFromPoint(x as Integer,y as Integer,ByRef CellX as Integer,ByRef "
                              "CellY as Integer)")(host.grid.Instance(), x, y, &column, &row);
        return {column, row};
    }

    // The x of every grid line drawn between the pieces of a row, left to right.
    static std::vector<int> LinesOf(const QImage& image, int screenRow) {
        std::vector<int> lines;
        for (int x = 1; x <= kDataRight; ++x) {
            if (image.pixel(x, RowTop(screenRow) + 3) == HostedGrid::kGridLine)
                lines.push_back(x);
        }
        return lines;
    }

    // The left and right edges of the header buttons drawn for columns (not the filler or the
    // corner button).
    std::vector<std::pair<int, int>> Buttons(size_t count) const {
        std::vector<std::pair<int, int>> buttons;
        for (const ThemeCall& call : host.Calls(ThemeCall::Kind::Button)) {
            if (call.buttonKind == platform::graphics::ButtonKind::ListHeader && buttons.size() < count)
                buttons.emplace_back(call.rect.left, call.rect.right);
        }
        return buttons;
    }

    // Every check of one order of shown columns, on row 2 (without spans).
    void ExpectShown(const QImage& image, const std::vector<int>& order, const char* what) const {
        std::vector<int> widths;
        std::vector<std::pair<int, int>> buttons;
        int left = 0;
        for (const int column : order) {
            const int right = left + Width(column);
            widths.push_back(Width(column));
            if (right <= kDataRight) {
                EXPECT_EQ(Hit(left + 1, kRowTwoY), std::make_pair(column, 2))
                    << what << ", column " << column;
                EXPECT_EQ(Hit(right, kRowTwoY), std::make_pair(column, 2)) << what << ", column " << column;
                // A button ends at its right edge inclusive, in the strip's coordinates.
                EXPECT_EQ(Hit(left + 2, kHeaderY), std::make_pair(column, 0))
                    << what << ", button " << column;
                EXPECT_EQ(Hit(right + 1, kHeaderY), std::make_pair(column, 0))
                    << what << ", button " << column;
            }
            if (left <= kDataRight)
                buttons.emplace_back(left - 1, right); // neighbours share their border line
            left = right;
        }
        // A piece's line lies in its last pixel column.
        EXPECT_EQ(LinesOf(image, 2), RightEdges(widths)) << what;
        EXPECT_EQ(Buttons(buttons.size()), buttons) << what;
    }

    HostedGrid host{300, 200};
    std::pair<int, int> span{0, 1}; // column and span of a cell of row 1
};

struct OrderCase {
    const char* what;
    int frozen, firstShown;
    std::vector<int> order;
};

TEST_F(ShownColumns, FrozenColumnsComeFirstThenTheScrolledOnesFromTheFirstShown) {
    const OrderCase cases[] = {
        {"no frozen columns, not scrolled", 0, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"no frozen columns, scrolled to column 3", 0, 3, {3, 4, 5, 6, 7, 8}},
        {"frozen columns reaching the first shown", 2, 2, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"one frozen column, scrolled to column 4", 1, 4, {1, 4, 5, 6, 7, 8}},
        {"two frozen columns, scrolled to column 5", 2, 5, {1, 2, 5, 6, 7, 8}},
    };
    for (const OrderCase& c : cases) {
        const QImage image = Show(c.frozen, c.firstShown);
        ExpectShown(image, c.order, c.what);
    }
}

// Row 1 has a cell of column 2 spanning columns 2 to 4; column 1 is frozen and the view is
// scrolled to column 3, inside the span.
TEST_F(ShownColumns, ASpanScrolledIntoCoversItsShownColumnsInOnePiece) {
    span = {2, 3};
    const QImage image = Show(1, 3);
    ExpectShown(image, {1, 3, 4, 5, 6, 7, 8}, "the rows without the span");
    EXPECT_EQ(LinesOf(image, 1),
              RightEdges({Width(1), Width(3) + Width(4), Width(5), Width(6), Width(7), Width(8)}));
    const int spanLeft = Width(1), spanRight = spanLeft + Width(3) + Width(4);
    for (const int x : {spanLeft + 1, spanLeft + Width(3) + 1, spanRight})
        EXPECT_EQ(Hit(x, kRowOneY), std::make_pair(2, 1)) << "x " << x << " lies in the span of column 2";
    EXPECT_EQ(Hit(spanRight + 1, kRowOneY), std::make_pair(5, 1));
}

// Row 1 has a frozen cell spanning columns 1 to 3: the row goes on with column 4, under its
// button and where a point hits it, and shows no column twice.
TEST_F(ShownColumns, AFrozenSpanIsFollowedByTheColumnAfterIt) {
    span = {1, 3};
    const QImage image = Show(1, 1);
    ExpectShown(image, {1, 2, 3, 4, 5, 6, 7, 8}, "the rows without the span");
    EXPECT_EQ(LinesOf(image, 1),
              RightEdges({Width(1) + Width(2) + Width(3), Width(4), Width(5), Width(6), Width(7), Width(8)}));
    const int spanRight = Width(1) + Width(2) + Width(3);
    EXPECT_EQ(Hit(spanRight, kRowOneY), std::make_pair(1, 1));
    EXPECT_EQ(Hit(spanRight + 1, kRowOneY), std::make_pair(4, 1));
}

TEST_F(ShownColumns, AGridWithoutColumnsShowsOnlyTheFillerAndHitsNoColumn) {
    const auto removeCol = Bind<void (*)(REALobject, RBInteger)>("DataGrid.RemoveCol(Where as Integer)");
    for (int c = 1; c <= kColumns; ++c)
        removeCol(host.grid.Instance(), 1);
    const QImage image = Show(0, 1);
    EXPECT_TRUE(LinesOf(image, 1).empty());
    EXPECT_EQ(image.pixel(5, RowTop(1) + 3), HostedGrid::kOddBack);
    EXPECT_EQ(Hit(5, kRowOneY), std::make_pair(0, -1));
    EXPECT_EQ(Hit(5, kHeaderY), std::make_pair(-1, 0));
    // Only the filler from the strip's start and the corner button.
    const std::vector<std::pair<int, int>> buttons = Buttons(3);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].first, -1);
}

} // namespace
