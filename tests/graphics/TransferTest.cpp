// Copying rows between ports and drawing pictures with alpha.
#include "platform/graphics/Transfer.h"
#include "PixelHelpers.h"
#include "platform/graphics/Picture.h"

#include <gtest/gtest.h>

using namespace platform::graphics;
using namespace graphics_test;

namespace {

constexpr std::uint32_t kRow = 0x3C64C8;

// Rect literals read top, left, bottom, right, the last two exclusive: the row image is 30 wide
// and 5 high, so {0, 0, 5, 30} is the whole of it. Both images start filled, so a check can tell
// copied pixels from untouched ones.
class CopyBitsTest : public testing::Test {
protected:
    CopyBitsTest() : row_(30, 5), window_(40, 20) {
        FillCanvas(row_, kRow);
        FillCanvas(window_);
    }
    Picture row_;
    Picture window_;
};

TEST_F(CopyBitsTest, ReplacesTheDestinationRectangle) {
    CopyBits(row_.Port(), window_.Port(), {0, 0, 5, 30}, {10, 2, 15, 32});
    EXPECT_TRUE(OnlyRectHas(window_.Image(), {10, 2, 15, 32}, kRow, kCanvas));
}

TEST_F(CopyBitsTest, IsCutToTheDestinationClip) {
    // Rows copied inside a drawing bracket stay inside the data area.
    window_.Port().ClipRect({0, 0, 13, 20});
    CopyBits(row_.Port(), window_.Port(), {0, 0, 5, 30}, {10, 2, 15, 32});
    EXPECT_TRUE(OnlyRectHas(window_.Image(), {10, 2, 13, 20}, kRow, kCanvas));
}

TEST_F(CopyBitsTest, IsCutToTheMaskAndToBothImages) {
    const Region mask(Rect{0, 0, 20, 25});
    // Source row r lands on row r + 18, so the five existing rows reach 18 to 22 and the window's
    // height of 20 keeps two of them. The mask ends the columns at 25.
    CopyBits(row_.Port(), window_.Port(), {-2, 0, 5, 30}, {16, 0, 23, 30}, &mask);
    // Source rows -2 and -1 do not exist; destination rows 20-22 lie off the window.
    EXPECT_TRUE(OnlyRectHas(window_.Image(), {18, 0, 20, 25}, kRow, kCanvas));
}

TEST_F(CopyBitsTest, ReplacesAlphaInsteadOfBlending) {
    row_.Image().fill(Qt::transparent);
    CopyBits(row_.Port(), window_.Port(), {0, 0, 1, 1}, {0, 0, 1, 1});
    // Blending a transparent source would leave the canvas colour here; zero shows that alpha and
    // colour were copied as they are.
    EXPECT_EQ(window_.Image().pixel(0, 0), 0u);
}

TEST_F(CopyBitsTest, OverlappingCopyInsideOneImageReadsTheOldPixels) {
    window_.Port().SetForeColor(RgbColor::FromHostColor(kRow));
    window_.Port().PaintRect({0, 0, 1, 10});
    // Columns 0-9 go to 5-14, so source and destination share 5-9; with the painted part left in
    // place, the coloured run becomes 0-14.
    CopyBits(window_.Port(), window_.Port(), {0, 0, 1, 10}, {0, 5, 1, 15});
    EXPECT_TRUE(OnlyRectHas(window_.Image(), {0, 0, 1, 15}, kRow, kCanvas));
}

TEST_F(CopyBitsTest, DifferentSizesScale) {
    CopyBits(row_.Port(), window_.Port(), {0, 0, 2, 2}, {0, 0, 4, 4});
    EXPECT_TRUE(OnlyRectHas(window_.Image(), {0, 0, 4, 4}, kRow, kCanvas));
}

TEST_F(CopyBitsTest, UsesEachPortsOrigin) {
    row_.Port().SetOrigin({-5, 0});        // row pixel (0, 0) is port point (5, 0)
    window_.Port().SetOrigin({-100, -50}); // window coordinates of a control at (100, 50)
    // A port point plus the origin gives the pixel: source columns 5-7 become 0-2, and destination
    // row 51, columns 101-103, becomes row 1, columns 1-3.
    CopyBits(row_.Port(), window_.Port(), {0, 5, 1, 8}, {51, 101, 52, 104});
    EXPECT_TRUE(OnlyRectHas(window_.Image(), {1, 1, 2, 4}, kRow, kCanvas));
}

// Straight and premultiplied pictures take different paths; both must blend alike.
class DrawPictureFormats : public testing::TestWithParam<QImage::Format> {};

TEST_P(DrawPictureFormats, BlendsByAlphaAtItsPlaceAndSize) {
    Picture canvas(10, 10);
    FillCanvas(canvas, 0x0000FF);
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor(255, 0, 0, 255));
    picture.setPixelColor(0, 0, QColor(255, 0, 0, 0));
    picture.setPixelColor(1, 0, QColor(255, 0, 0, 128));
    // The position is x, then y, unlike a Rect: the 3 by 2 picture covers columns 4-6 and rows
    // 6-7.
    DrawPicture(canvas.Port(), picture.convertToFormat(GetParam()), {4, 6});
    EXPECT_EQ(PixelAt(canvas.Image(), 4, 6), 0x0000FFu); // transparent: unchanged
    const QColor half = canvas.Image().pixelColor(5, 6); // half: a blend
    // Alpha 128 of 255 gives red 255 * 128 / 255 = 128 and leaves blue 255 * 127 / 255 = 127. The
    // margin of 2 allows for rounding.
    EXPECT_NEAR(half.red(), 128, 2);
    EXPECT_NEAR(half.blue(), 127, 2);
    EXPECT_EQ(PixelAt(canvas.Image(), 6, 7), 0xFF0000u); // opaque: the picture
    EXPECT_EQ(PixelAt(canvas.Image(), 7, 7), 0x0000FFu); // right of the picture
    EXPECT_EQ(PixelAt(canvas.Image(), 6, 8), 0x0000FFu); // below it
}

INSTANTIATE_TEST_SUITE_P(Transfer, DrawPictureFormats,
                         testing::Values(QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied));

TEST(DrawPictureTest, PartlyOutsideThePortIsCut) {
    Picture canvas(4, 4);
    FillCanvas(canvas);
    Picture picture(3, 3);
    FillCanvas(picture, 0xC81E14);
    // Columns -1 to 1 and rows 2 to 4 are asked for; the 4 by 4 canvas keeps columns 0-1 and rows
    // 2-3.
    DrawPicture(canvas.Port(), picture.Image(), {-1, 2});
    EXPECT_TRUE(OnlyRectHas(canvas.Image(), {2, 0, 4, 2}, 0xC81E14, kCanvas));
}

TEST(DrawPictureTest, IsCutToTheClip) {
    Picture canvas(10, 10);
    FillCanvas(canvas);
    QImage picture(10, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0xC8, 0x1E, 0x14));
    canvas.Port().ClipRect({2, 2, 4, 5});
    DrawPicture(canvas.Port(), picture, {0, 0});
    EXPECT_TRUE(OnlyRectHas(canvas.Image(), {2, 2, 4, 5}, 0xC81E14, kCanvas));
}

// RGB32 carries no alpha, so what shows through at pixel 0 is due to the white mask alone. Pixel 1
// misses white by one step of red and is drawn; the second call, without the mask, draws white as
// white.
TEST(DrawPictureTest, WhiteMaskLetsWhitePixelsShowThrough) {
    Picture canvas(4, 1);
    FillCanvas(canvas);
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, 0xFFFFFFFF);
    picture.setPixel(1, 0, 0xFFFEFFFF);
    DrawPicture(canvas.Port(), picture, {0, 0}, PictureMask::AlphaAndWhite);
    DrawPicture(canvas.Port(), picture, {2, 0});
    EXPECT_EQ(PixelAt(canvas.Image(), 0, 0), kCanvas);
    EXPECT_EQ(PixelAt(canvas.Image(), 1, 0), 0xFEFFFFu);
    EXPECT_EQ(PixelAt(canvas.Image(), 2, 0), 0xFFFFFFu);
}

} // namespace
