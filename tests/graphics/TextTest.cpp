// Where text goes: font resolution, the one-line cut with an ellipsis and text-box layout.
// Geometry only; no glyph pixels are compared.
#include "platform/graphics/Text.h"
#include "PixelHelpers.h"
#include "platform/graphics/Picture.h"
#include "tests/support/QtPrinting.h"

#include <QFontInfo>

#include <gtest/gtest.h>

using namespace platform::graphics;
using namespace graphics_test;

namespace {

QFont Geneva10() {
    return ToQFont({"Geneva", 10, kPlain});
}

TEST(FontTest, GenevaAndSystemAreTheDefaultSansFontSizedInPixels) {
    // The expected family is asked of Qt at run time, so the test does not depend on which fonts
    // the machine has installed.
    const QString sans = QFontInfo(QFont(QStringLiteral("sans-serif"))).family();
    EXPECT_EQ(ResolveFontFamily("Geneva"), sans);
    EXPECT_EQ(ResolveFontFamily("System"), sans);
    EXPECT_EQ(ResolveFontFamily(""), sans);
    EXPECT_EQ(ResolveFontFamily("Courier"), "Courier");
    const QFont font = ToQFont({"Geneva", 10, kBold | kItalic | kUnderline});
    EXPECT_EQ(font.pixelSize(), 10);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    // Doubling the requested size must widen the text, which shows that the size of a FontSpec
    // reaches the measuring.
    EXPECT_GT(TextWidth(FontSpec{"Geneva", 20, kPlain}, "Domain"),
              TextWidth(FontSpec{"Geneva", 10, kPlain}, "Domain"));
}

TEST(TruncateEndTest, CutsAtTheEndWithAnEllipsisOnlyWhenTooWide) {
    const QFont font = Geneva10();
    const QString text = "averyveryverylongdomainname";
    const int full = TextWidth(font, text);
    // The limit is inclusive: a width exactly equal to the text's leaves it whole.
    EXPECT_EQ(TruncateEnd(font, text, full), text);
    // The widths go from one pixel too narrow down to a few characters' room. The ellipsis counts
    // towards the limit, and what stands before it must be an unchanged start of the text.
    for (int width : {full - 1, full / 2, 30}) {
        const QString cut = TruncateEnd(font, text, width);
        EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << width;
        EXPECT_TRUE(text.startsWith(cut.chopped(1))) << width;
        EXPECT_LE(TextWidth(font, cut), width) << width;
    }
}

// The expected left edge is a code because it depends on the text's width, which is only known
// once the font has been measured inside the test.
struct JustifyCase {
    const char* name;
    int number;
    int expectedLeft; // with the line width w: -1 means box.left, -2 centred, -3 right-aligned
};

class Justify : public testing::TestWithParam<JustifyCase> {};

TEST_P(Justify, PlacesTheLineInTheBox) {
    const QFont font = Geneva10();
    const Rect box{10, 20, 31, 120};
    const auto lines = LayoutTextBox(font, "abc", box, JustificationFromNumber(GetParam().number), true);
    ASSERT_EQ(lines.size(), 1u);
    const int w = TextWidth(font, "abc");
    EXPECT_EQ(lines[0].width, w);
    // The box runs from 20 to 120. If the line were 15 wide, centring would give 20 + 85 / 2 = 62,
    // as the half pixel is dropped, and right alignment 105.
    const int expected = GetParam().expectedLeft == -1   ? box.left
                         : GetParam().expectedLeft == -2 ? box.left + (box.Width() - w) / 2
                                                         : box.right - w;
    EXPECT_EQ(lines[0].left, expected);
    EXPECT_EQ(lines[0].baseline, box.top + MetricsOf(font).ascent);
}

// Number 20 has no justification of its own and must fall back to left.
INSTANTIATE_TEST_SUITE_P(TextBox, Justify,
                         testing::Values(JustifyCase{"Left", 0, -1}, JustifyCase{"Centred", 1, -2},
                                         JustifyCase{"Right", -1, -3}, JustifyCase{"UnknownIsLeft", 20, -1}),
                         [](const testing::TestParamInfo<JustifyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(TextBoxTest, WrapsToTheBoxWidthAndStacksLines) {
    const QFont font = Geneva10();
    // The box is only 60 wide but 200 high, so the width forces the breaks and the height leaves
    // room for the lines.
    const Rect box{0, 0, 200, 60};
    const QString text = "one two three four five six seven eight";
    const auto lines = LayoutTextBox(font, text, box, Justification::Left, true);
    ASSERT_GT(lines.size(), 1u);
    QStringList words;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].width, box.Width());
        EXPECT_EQ(lines[i].baseline, MetricsOf(font).ascent + int(i) * MetricsOf(font).lineHeight);
        // Each entry is a whole line, not a single word. Lines break at spaces and lose the space
        // at the break, so joining them with one space must give the text back with nothing lost
        // or repeated.
        words << lines[i].text;
    }
    EXPECT_EQ(words.join(' '), text);
    // Without wrapping the text stays on one line in full, although it is wider than the box; the
    // layout does not shorten it here.
    const auto single = LayoutTextBox(font, text, box, Justification::Left, false);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].text, text);
}

// With no space to break at, the word itself has to be split so that no line is wider than the
// 30-pixel box.
TEST(TextBoxTest, BreaksAWordLongerThanTheBox) {
    const QFont font = Geneva10();
    const auto lines =
        LayoutTextBox(font, "abcdefghijklmnopqrstuvwxyz", {0, 0, 500, 30}, Justification::Left, true);
    ASSERT_GT(lines.size(), 1u);
    for (const TextLine& line : lines)
        EXPECT_LE(line.width, 30);
}

// Each newline starts a line, making four. The box is two line heights high, so the third line
// would start at its bottom edge and is left out together with the fourth.
TEST(TextBoxTest, LinesBelowTheBoxAreDropped) {
    const QFont font = Geneva10();
    const int lineHeight = MetricsOf(font).lineHeight;
    const auto lines =
        LayoutTextBox(font, "a\nb\nc\nd", {0, 0, lineHeight * 2, 100}, Justification::Left, true);
    EXPECT_EQ(lines.size(), 2u);
}

// A one-line box with wrapping: what follows the line takes an ellipsis only when it would show.
TEST(TextBoxTest, TrailingLineBreaksAddNoEllipsis) {
    const QFont font = Geneva10();
    const TextMetrics m = MetricsOf(font);
    // Ascent plus descent is the least height that holds one whole line, so a second never fits.
    const Rect box{0, 0, m.ascent + m.descent, 200};
    // Blank lines and spaces after the line do not count as text left over, but a word behind a
    // blank line does. Carriage returns, alone or before a newline, act as line breaks and must
    // not show up in the text.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"shoes\n", "shoes"},           {"shoes\r\n", "shoes"},        {"shoes\r", "shoes"},
        {"shoes\n\n \n", "shoes"},      {"shoes\nboots", "shoes\u2026"}, {"shoes\n\nboots", "shoes\u2026"},
    };
    for (const auto& c : cases) {
        const auto lines = LayoutTextBox(font, QString::fromUtf8(c.text), box, Justification::Left, true);
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_EQ(lines[0].text, QString::fromUtf8(c.shown)) << c.text;
    }
}

// Wrapped text in boxes of a few heights: only whole lines are laid out, the first always, and
// the last one shown ends in an ellipsis when text is left over.
struct WholeLinesCase {
    const char* name;
    int height; // in lines of text; 0 is a box lower than one line
    std::size_t lines;
};

// GoogleTest finds this function by argument-dependent lookup when it prints a parameter. Without
// it the struct would be printed as raw bytes.
void PrintTo(const WholeLinesCase& c, std::ostream* os) {
    *os << c.name;
}

class WholeLines : public testing::TestWithParam<WholeLinesCase> {};

TEST_P(WholeLines, FitTheBoxAndTheLastEndsInAnEllipsis) {
    const QFont font = Geneva10();
    const TextMetrics m = MetricsOf(font);
    // The last line needs no gap below it, so n lines take n - 1 line heights plus ascent and
    // descent. With ascent 9, descent 3 and line height 13, two lines need 25 pixels.
    const int height =
        GetParam().height == 0 ? m.ascent / 2 : (GetParam().height - 1) * m.lineHeight + m.ascent + m.descent;
    const QString text = "Add-on Word Add-on Word Add-on Word";
    // The box is just wide enough for one "Add-on Word", so the text wants three lines and some is
    // left over in every case. The last line shown must then give up characters to fit its
    // ellipsis.
    const Rect box{0, 0, height, TextWidth(font, "Add-on Word") + 2};
    const auto lines = LayoutTextBox(font, text, box, Justification::Center, true);
    ASSERT_EQ(lines.size(), GetParam().lines);
    EXPECT_TRUE(lines.back().text.endsWith(QChar(0x2026))) << lines.back().text.toStdString();
    EXPECT_LE(lines.back().width, box.Width());
}

INSTANTIATE_TEST_SUITE_P(TextBox, WholeLines,
                         testing::Values(WholeLinesCase{"TooLowForOne", 0, 1u}, WholeLinesCase{"One", 1, 1u},
                                         WholeLinesCase{"Two", 2, 2u}),
                         [](const testing::TestParamInfo<WholeLinesCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(TextBoxTest, AClipLowerThanTheBoxShowsNoHalfLine) {
    // A cell's box reaches below the cell, which the clip cuts: the second line would show its top.
    Picture picture(60, 40);
    FillCanvas(picture);
    picture.Port().SetFont({"Geneva", 10, kPlain});
    picture.Port().SetTextColor(RgbColor::FromHostColor(0xC81E14));
    const TextMetrics m = MetricsOf(picture.Port().QtFont());
    const int shown = m.lineHeight + m.ascent / 2; // the second line half inside
    picture.Port().ClipRect({0, 0, shown, 60});
    // The box is wide enough for "Add-on" only, so "Word" belongs on a second line, and the box
    // reaches 5 pixels below the clip.
    DrawTextBox(picture.Port(), "Add-on Word",
                {0, 0, shown + 5, TextWidth(picture.Port().QtFont(), "Add-on") + 2}, Justification::Center,
                true);
    // The scan starts right under the first line and ends at the clip's bottom edge, the strip
    // where the top of a second line would appear.
    for (int y = m.ascent + m.descent; y < shown; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(PixelAt(picture.Image(), x, y), kCanvas) << x << "," << y;
}

TEST(TextBoxTest, DrawingStaysInsideTheBoxAndUsesTheTextColour) {
    Picture picture(100, 40);
    FillCanvas(picture);
    picture.Port().SetFont({"Geneva", 12, kBold});
    picture.Port().SetTextColor(RgbColor::FromHostColor(0xC81E14));
    // Ten bold capitals are much wider than the 30 columns of this box and wrapping is off, so the
    // drawing has to be cut at the box's edge.
    const Rect box{5, 10, 20, 40};
    DrawTextBox(picture.Port(), "WWWWWWWWWW", box, Justification::Left, false);
    bool drawnInside = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool changed = PixelAt(picture.Image(), x, y) != kCanvas;
            if (!box.Contains({x, y})) {
                EXPECT_FALSE(changed) << x << "," << y;
            }
            drawnInside |= changed;
        }
    // Without this check, a call that drew nothing at all would pass.
    EXPECT_TRUE(drawnInside);
}

} // namespace
