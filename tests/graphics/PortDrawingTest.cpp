// Erasing, painting, framing and lines on a port: the edge rules, pen sizes, clips, origin and the
// colour rule, checked pixel by pixel on a picture.
#include "PixelHelpers.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/Port.h"

#include <gtest/gtest.h>

using namespace platform::graphics;
using namespace graphics_test;

namespace {

constexpr std::uint32_t kRed = 0xC81E14;
constexpr std::uint32_t kGreen = 0x14B43C;

// Each test starts with a fresh picture, 40 wide and 30 high, filled with kCanvas. The fore, back
// and canvas colours all differ, so a pixel read tells whether the fore colour, the back colour or
// nothing reached it.
class PortDrawing : public testing::Test {
protected:
    PortDrawing() : picture_(40, 30) {
        FillCanvas(picture_);
        Port().SetForeColor(RgbColor::FromHostColor(kRed));
        Port().SetBackColor(RgbColor::FromHostColor(kGreen));
    }
    // The `class` keyword is needed because this accessor has the same name as the type and hides
    // it inside the class. In the test bodies Port() therefore calls the accessor and does not
    // build a new port.
    class Port& Port() {
        return picture_.Port();
    }
    const QImage& Image() const { return picture_.Image(); }

    Picture picture_;
};

// Rect takes top, left, bottom, right, so {2, 3, 6, 10} covers rows 2 to 5 and columns 3 to 9.
// Erasing the same rectangle must replace every red pixel, which shows that both calls share one
// edge rule.
TEST_F(PortDrawing, RectanglesExcludeTheirRightAndBottomEdges) {
    Port().PaintRect({2, 3, 6, 10});
    EXPECT_TRUE(OnlyRectHas(Image(), {2, 3, 6, 10}, kRed, kCanvas));
    Port().EraseRect({2, 3, 6, 10});
    EXPECT_TRUE(OnlyRectHas(Image(), {2, 3, 6, 10}, kGreen, kCanvas));
}

// The first rectangle has top equal to bottom, the second has left 20 beyond right 5. An empty
// rect given to OnlyRectHas contains no pixel, so the whole picture must still be canvas.
TEST_F(PortDrawing, EmptyAndInvertedRectanglesDrawNothing) {
    Port().PaintRect({5, 5, 5, 20});
    Port().PaintRect({5, 20, 10, 5});
    EXPECT_TRUE(OnlyRectHas(Image(), {}, kRed, kCanvas));
}

// What is left of the first rectangle is rows 0 to 2 of columns 0 and 1, and of the second rows 28
// and 29 of columns 38 and 39. The pixels just beside them must stay untouched.
TEST_F(PortDrawing, RectanglesReachingOffTheImageAreCut) {
    Port().PaintRect({-100, -100, 3, 2});
    Port().PaintRect({28, 38, 500, 500});
    EXPECT_EQ(PixelAt(Image(), 0, 0), kRed);
    EXPECT_EQ(PixelAt(Image(), 1, 2), kRed);
    EXPECT_EQ(PixelAt(Image(), 2, 2), kCanvas);
    EXPECT_EQ(PixelAt(Image(), 39, 29), kRed);
    EXPECT_EQ(PixelAt(Image(), 37, 29), kCanvas);
}

TEST_F(PortDrawing, ColourComponentsAreDrawnByTheirHighByte) {
    struct Case {
        RgbColor color;
        std::uint32_t drawn;
    };
    // Components have 16 bits and the low byte is dropped, not rounded: 0x12FF draws as 0x12.
    const Case cases[] = {
        {RgbColor::Grey(0xB400), 0xB4B4B4}, // the grid's default line grey
        {RgbColor::Grey(0xDEDE), 0xDEDEDE},   {RgbColor::Grey(0xEBEB), 0xEBEBEB},
        {{0x12FF, 0x3400, 0x56AB}, 0x123456}, {RgbColor::FromHostColor(0xDD0806), 0xDD0806},
    };
    for (const Case& c : cases) {
        Port().SetForeColor(c.color);
        Port().PaintRect({0, 0, 1, 1});
        EXPECT_EQ(PixelAt(Image(), 0, 0), c.drawn) << std::hex << c.drawn;
    }
    // Widening repeats the byte, 0x33 to 0x3333, so taking the high byte again returns the same
    // host colour.
    EXPECT_EQ(RgbColor::FromHostColor(0x336699), (RgbColor{0x3333, 0x6666, 0x9999}));
    EXPECT_EQ((RgbColor{0x3333, 0x6666, 0x9999}).ToHostColor(), 0x336699u);
}

// Points are written h, v but covered is top, left, bottom, right, so the numbers swap places: a
// line from (2, 5) to (9, 5) covers {5, 2, 6, 10}.
struct LineCase {
    const char* name;
    Point from;
    Point to;
    Point pen;
    Rect covered; // the one rectangle the line must fill
};

// WithParamInterface is used instead of TestWithParam because PortDrawing already derives from
// testing::Test, and a second such base would be ambiguous.
class StraightLines : public PortDrawing, public testing::WithParamInterface<LineCase> {};

TEST_P(StraightLines, CoverBothEndsWithThePenHangingDownAndRight) {
    const LineCase& c = GetParam();
    Port().SetPenSize(c.pen.h, c.pen.v);
    Port().MoveTo(c.from.h, c.from.v);
    Port().LineTo(c.to.h, c.to.v);
    EXPECT_TRUE(OnlyRectHas(Image(), c.covered, kRed, kCanvas));
    // The pen stops on the given end point, not one pixel past it, so a following LineTo would
    // start there.
    EXPECT_EQ(Port().PenPosition(), c.to);
}

// The covered area runs from the smaller end to the larger end plus the pen size. TallPen goes
// from row 3 to row 5 with a pen 3 high and so fills rows 3 to 7; BottomBorder would reach column
// 49 and is cut at 40.
INSTANTIATE_TEST_SUITE_P(
    PortDrawing, StraightLines,
    testing::Values(LineCase{"Horizontal", {2, 5}, {9, 5}, {1, 1}, {5, 2, 6, 10}},
                    LineCase{"Backwards", {9, 5}, {2, 5}, {1, 1}, {5, 2, 6, 10}},
                    LineCase{"Vertical", {4, 1}, {4, 7}, {1, 1}, {1, 4, 8, 5}},
                    LineCase{"SinglePoint", {6, 6}, {6, 6}, {1, 1}, {6, 6, 7, 7}},
                    LineCase{"WidePen", {0, 0}, {8, 0}, {2, 2}, {0, 0, 2, 10}},
                    // A border of width 2 along the bottom of a 50 by 16 cell cut to this picture.
                    LineCase{"BottomBorder", {0, 14}, {48, 14}, {2, 2}, {14, 0, 16, 40}},
                    LineCase{"TallPen", {3, 3}, {3, 5}, {1, 3}, {3, 3, 8, 4}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// One zero dimension is enough to draw nothing, even though the other is 1.
TEST_F(PortDrawing, ZeroPenDrawsNothingButMoves) {
    Port().SetPenSize(0, 1);
    Port().MoveTo(1, 1);
    Port().LineTo(20, 1);
    EXPECT_TRUE(OnlyRectHas(Image(), {}, kRed, kCanvas));
    EXPECT_EQ(Port().PenPosition(), (Point{20, 1}));
}

TEST_F(PortDrawing, DiagonalLineHitsBothEndsAndOnePixelPerColumn) {
    Port().MoveTo(2, 3);
    Port().LineTo(12, 8);
    EXPECT_EQ(PixelAt(Image(), 2, 3), kRed);
    EXPECT_EQ(PixelAt(Image(), 12, 8), kRed);
    // The line goes 10 across and 5 down, so rows are shared by neighbouring columns, but each of
    // the 11 columns must hold exactly one red pixel.
    for (int x = 2; x <= 12; ++x) {
        int drawn = 0;
        for (int y = 0; y < 30; ++y)
            drawn += PixelAt(Image(), x, y) == kRed;
        EXPECT_EQ(drawn, 1) << "column " << x;
    }
}

TEST_F(PortDrawing, MarkerTriangleLinesFillTheTopRightCorner) {
    // The corner triangle of a cell from (0, 0) to (40, 16): five rows of 5, 4, 3, 2 and 1 pixels.
    const Rect cell{0, 0, 16, 40};
    // Row i runs from column 35 + i to 39. The end is right - 1 because LineTo paints its end
    // pixel while the cell's right edge is exclusive; in row 4 both ends are the same pixel.
    for (int i = 0; i <= 4; ++i) {
        Port().MoveTo(cell.right - 5 + i, cell.top + i);
        Port().LineTo(cell.right - 1, cell.top + i);
    }
    for (int y = 0; y < 6; ++y)
        for (int x = 30; x < 40; ++x)
            EXPECT_EQ(PixelAt(Image(), x, y), (y <= 4 && x >= 35 + y) ? kRed : kCanvas) << x << "," << y;
}

// The far corner of the outline is (9, 7), since right 10 and bottom 8 are exclusive. The inside,
// checked at (5, 5), stays unpainted.
TEST_F(PortDrawing, FrameRectDrawsTheOutlineInsideTheRectangle) {
    Port().FrameRect({2, 2, 8, 10});
    EXPECT_EQ(PixelAt(Image(), 2, 2), kRed);
    EXPECT_EQ(PixelAt(Image(), 9, 7), kRed);
    EXPECT_EQ(PixelAt(Image(), 10, 7), kCanvas);
    EXPECT_EQ(PixelAt(Image(), 9, 8), kCanvas);
    EXPECT_EQ(PixelAt(Image(), 5, 5), kCanvas);
}

TEST_F(PortDrawing, ClipToRectangleLessCornerSquare) {
    // The shape of the grid's focus area: a rectangle less the square between its scroll bars.
    Port().SetClip(Region(Rect{1, 1, 29, 39}).Subtracted(Region(Rect{14, 24, 29, 39})));
    // Painting the whole picture leaves the clip alone to decide what shows. (38, 13) lies just
    // above the cut-out square and (23, 28) just left of it.
    Port().PaintRect({0, 0, 30, 40});
    EXPECT_EQ(PixelAt(Image(), 0, 0), kCanvas);
    EXPECT_EQ(PixelAt(Image(), 1, 1), kRed);
    EXPECT_EQ(PixelAt(Image(), 38, 13), kRed);
    EXPECT_EQ(PixelAt(Image(), 38, 14), kCanvas);
    EXPECT_EQ(PixelAt(Image(), 23, 28), kRed);
    EXPECT_EQ(PixelAt(Image(), 24, 28), kCanvas);
    EXPECT_EQ(PixelAt(Image(), 39, 29), kCanvas);
}

TEST_F(PortDrawing, ClipAppliesToLinesToo) {
    // Only columns 5 to 9 are open, so five pixels of the 40-pixel line remain.
    Port().ClipRect({0, 5, 30, 10});
    Port().MoveTo(0, 3);
    Port().LineTo(39, 3);
    EXPECT_TRUE(OnlyRectHas(Image(), {3, 5, 4, 10}, kRed, kCanvas));
}

TEST_F(PortDrawing, OriginShiftsPortCoordinatesAndTheClip) {
    // Drawing in window coordinates into a picture of the control at (100, 50).
    Port().SetOrigin({-100, -50});
    // The clip is given in shifted coordinates too: port point (100, 50) lands on image pixel (0,
    // 0), leaving 5 columns and 10 rows of the larger rectangle painted below. Bounds also answers
    // in port coordinates.
    Port().ClipRect({50, 100, 60, 105});
    Port().PaintRect({50, 100, 70, 120});
    EXPECT_TRUE(OnlyRectHas(Image(), {0, 0, 10, 5}, kRed, kCanvas));
    EXPECT_EQ(Port().Bounds(), (Rect{50, 100, 80, 140}));
}

TEST(PortWithoutImage, KeepsItsStateAndDrawsNothing) {
    Port port;
    EXPECT_TRUE(port.IsNull());
    port.SetForeColor(RgbColor::FromHostColor(kRed));
    port.PaintRect({0, 0, 10, 10});
    port.MoveTo(1, 1);
    port.LineTo(5, 5);
    // WithPainter must skip its callback when there is no image, since there is nothing to open a
    // painter on.
    bool painted = false;
    port.WithPainter([&](QPainter&) { painted = true; });
    EXPECT_FALSE(painted);
    EXPECT_EQ(port.ForeColor(), RgbColor::FromHostColor(kRed));
    EXPECT_TRUE(port.Bounds().IsEmpty());
}

TEST(PictureTest, NewPictureIsOpaqueWhiteAndZeroSizeIsEmpty) {
    Picture picture(3, 2);
    EXPECT_EQ(picture.Image().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(picture.Image().pixel(2, 1), 0xFFFFFFFFu);
    // A zero width is enough for a null port, whatever the height. The paint call that follows has
    // no check of its own; it only has to return.
    Picture empty(0, 17);
    EXPECT_TRUE(empty.Port().IsNull());
    empty.Port().PaintRect({0, 0, 5, 5});
}

} // namespace
