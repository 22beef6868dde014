// Theme geometry (scroll-bar arrows, track, thumb and their hit tests; button regions), the
// backend seam with the recording backend, and the QStyle backend keeping to its rectangle.
#include "platform/graphics/Theme.h"
#include "PixelHelpers.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/RecordingThemeBackend.h"
#include "platform/graphics/StyleThemeBackend.h"
#include "platform/graphics/ThemeGeometry.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <functional>

using namespace platform::graphics;
using namespace graphics_test;

namespace {

// The vertical bar of a 300 x 200 grid with a header and both bars: from the data top to 15
// pixels above the bottom, 16 wide at the right edge.
const Rect kVerticalBar{18, 284, 185, 300};
// It is 16 high along the bottom and ends 15 pixels short of the right edge at 300. The two bars
// share the single pixel at (284, 184).
const Rect kHorizontalBar{184, 0, 200, 285};

TEST(ScrollBarGeometryTest, ArrowsAtBothEndsAndTheTrackBetween) {
    EXPECT_EQ(kVerticalBar.Width(), kScrollBarWidth);
    // Each arrow takes 16 pixels off its end of the bar: 18 + 16 = 34 and 185 - 16 = 169. The
    // horizontal bar gives 16 and 269 in the same way.
    EXPECT_EQ(ScrollTrackBounds(kVerticalBar, false), (Rect{34, 284, 169, 300}));
    EXPECT_EQ(ScrollTrackBounds(kHorizontalBar, true), (Rect{184, 16, 200, 269}));
    struct Case {
        Rect bar;
        bool horizontal;
        Point point;
        int enable;
        int part;
    };
    // The points sit on both sides of each edge: row 33 is the last of the upper arrow and row 34
    // the first of the track, which gives no part because this test knows only the arrows. A
    // disabled bar gives no part even on an arrow.
    const Case cases[] = {
        {kVerticalBar, false, {290, 18}, kTrackActive, kPartDecreaseArrow},
        {kVerticalBar, false, {299, 33}, kTrackActive, kPartDecreaseArrow},
        {kVerticalBar, false, {290, 34}, kTrackActive, kPartNone},
        {kVerticalBar, false, {290, 169}, kTrackActive, kPartIncreaseArrow},
        {kVerticalBar, false, {290, 184}, kTrackActive, kPartIncreaseArrow},
        {kVerticalBar, false, {290, 185}, kTrackActive, kPartNone},
        {kVerticalBar, false, {283, 20}, kTrackActive, kPartNone},
        {kVerticalBar, false, {290, 20}, kTrackDisabled, kPartNone},
        {kHorizontalBar, true, {5, 190}, kTrackActive, kPartDecreaseArrow},
        {kHorizontalBar, true, {280, 190}, kTrackActive, kPartIncreaseArrow},
        {kHorizontalBar, true, {100, 190}, kTrackActive, kPartNone},
    };
    for (const Case& c : cases) {
        // The track is an output and must be filled in whatever the result, including a miss and a
        // disabled bar.
        Rect track;
        EXPECT_EQ(HitTestScrollBarArrows(c.bar, c.enable, 0, c.horizontal, c.point, &track), c.part)
            << c.point.h << "," << c.point.v;
        EXPECT_EQ(track, ScrollTrackBounds(c.bar, c.horizontal));
    }
}

// Only the value varies between callers. Kind, attributes and enable state keep their defaults,
// which the tests rely on to mean an active vertical track that shows its thumb.
TrackDrawInfo VerticalTrack(int value) {
    // 100 rows of 16 pixels in 165 pixels: range 1-91, 11 rows in view.
    TrackDrawInfo track;
    track.bounds = ScrollTrackBounds(kVerticalBar, false);
    track.min = 1;
    track.max = 91;
    track.value = value;
    track.viewSize = 11;
    return track;
}

TEST(ScrollBarGeometryTest, ThumbLengthFollowsTheViewAndItsPlaceTheValue) {
    const Rect track = ScrollTrackBounds(kVerticalBar, false); // 135 long
    // The thumb takes the view's share of range plus view: 135 * 11 / 101 is 14, below the minimum
    // length.
    const int length = 135 * 11 / (90 + 11);                   // 14, raised to the minimum
    EXPECT_LT(length, kMinThumbLength);
    EXPECT_EQ(TrackThumbBounds(VerticalTrack(1)), (Rect{track.top, 284, track.top + kMinThumbLength, 300}));
    EXPECT_EQ(TrackThumbBounds(VerticalTrack(91)),
              (Rect{track.bottom - kMinThumbLength, 284, track.bottom, 300}));
    // A value past the maximum is held there, so the thumb cannot leave the track.
    EXPECT_EQ(TrackThumbBounds(VerticalTrack(500)), TrackThumbBounds(VerticalTrack(91)));
    // The thumb moves over the track less its own length: 119 pixels for 90 steps. Value 46 is 45
    // steps from the minimum, so 119 * 45 / 90 = 59 and the top is at 93.
    EXPECT_EQ(TrackThumbBounds(VerticalTrack(46)).top, track.top + (135 - 16) * 45 / 90);

    // A range of one step with 10 in view gives 135 * 10 / 11 = 122, well above the minimum, so
    // here the proportion itself is checked.
    TrackDrawInfo wide = VerticalTrack(1);
    wide.max = 2;
    wide.viewSize = 10;
    EXPECT_EQ(TrackThumbBounds(wide).Height(), 135 * 10 / 11);
}

// Each case starts again from a track that does have a thumb and changes one thing, so the missing
// thumb can only come from that change.
TEST(ScrollBarGeometryTest, NoThumbWithoutRangeWhenDisabledOrTooShort) {
    TrackDrawInfo track = VerticalTrack(1);
    track.max = 1; // (1, 1): fewer rows than slots
    EXPECT_TRUE(TrackThumbBounds(track).IsEmpty());
    // The point lies inside the track; with nothing to scroll it must not count as a page area
    // either.
    EXPECT_EQ(HitTestTrack(track, {290, 100}), kPartNone);
    track = VerticalTrack(1);
    track.enableState = kTrackDisabled;
    EXPECT_TRUE(TrackThumbBounds(track).IsEmpty());
    track = VerticalTrack(1);
    // The track is 10 pixels long, less than the shortest thumb.
    track.bounds = {0, 0, 10, 16};
    EXPECT_TRUE(TrackThumbBounds(track).IsEmpty());
}

TEST(ScrollBarGeometryTest, TrackHitTestGivesPagesAndThumb) {
    // Value 46 puts the thumb in the middle, from row 93 to 108, so there is a page area on both
    // sides of it.
    const TrackDrawInfo track = VerticalTrack(46);
    const Rect thumb = TrackThumbBounds(track);
    struct Case {
        Point point;
        int part;
    };
    // Top edges belong to the part and bottom edges do not: thumb.bottom already pages forward and
    // the track's own bottom is outside. Column 283 is one pixel left of the bar.
    const Case cases[] = {
        {{290, thumb.top - 1}, kPartPageDecrease},
        {{290, thumb.top}, kPartThumb},
        {{290, thumb.bottom - 1}, kPartThumb},
        {{290, thumb.bottom}, kPartPageIncrease},
        {{290, track.bounds.top}, kPartPageDecrease},
        {{290, track.bounds.bottom}, kPartNone},
        {{283, thumb.top}, kPartNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitTestTrack(track, c.point), c.part) << c.point.v;

    TrackDrawInfo horizontal;
    horizontal.bounds = ScrollTrackBounds(kHorizontalBar, true);
    // This assignment replaces the default attributes, so showing the thumb has to be asked for
    // again next to the direction.
    horizontal.attributes = kTrackShowThumb | kTrackHorizontal;
    horizontal.min = 1;
    horizontal.max = 5;
    horizontal.value = 1;
    horizontal.viewSize = 5;
    const Rect hthumb = TrackThumbBounds(horizontal);
    EXPECT_EQ(hthumb.left, horizontal.bounds.left);
    // The track is 253 long, so the thumb is 253 * 5 / 9 = 140 long and ends at column 156. That
    // column is the first one past it and pages forward.
    EXPECT_EQ(HitTestTrack(horizontal, {hthumb.right, 190}), kPartPageIncrease);
}

TEST(ButtonGeometryTest, GlyphsSitAtTheLeftCentredAndCutToTheRectangle) {
    struct Case {
        ButtonKind kind;
        Rect rect;
        Rect glyph;
    };
    // The top margin is half the spare height: a 16-pixel check box in 20 rows starts at 2, and a
    // 13-pixel small one in 15 rows at 1. A row too low for the glyph cuts its bottom and does not
    // move it up. A list header has no separate glyph and fills its rectangle.
    const Case cases[] = {
        {ButtonKind::CheckBox, {0, 10, 16, 110}, {0, 10, 16, 26}},
        {ButtonKind::CheckBox, {0, 10, 20, 110}, {2, 10, 18, 26}},
        {ButtonKind::CheckBox, {0, 10, 15, 110}, {0, 10, 15, 26}}, // cut at the grid line
        {ButtonKind::SmallCheckBox, {0, 0, 15, 100}, {1, 0, 14, 13}},
        {ButtonKind::DisclosureTriangle, {0, 0, 16, 16}, {2, 0, 14, 13}},
        {ButtonKind::ListHeader, {0, -1, 17, 101}, {0, -1, 17, 101}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ButtonGlyphBounds(c.rect, c.kind), c.glyph) << int(c.kind);
        EXPECT_EQ(ButtonRegion(c.rect, c.kind, {}), Region(c.glyph));
    }
    EXPECT_EQ(ThemeMetric(50), kCheckBoxSize);
    EXPECT_EQ(ThemeMetric(25), kDisclosureTriangleHeight);
    EXPECT_EQ(ThemeMetric(26), kDisclosureTriangleWidth);
    // A metric number with no entry gives 0.
    EXPECT_EQ(ThemeMetric(7), 0);
}

TEST(ThemeSeamTest, InstalledBackendReceivesTheCallsWithTheirValues) {
    RecordingThemeBackend recorder;
    // The recorder is a local object that the theme reaches through a pointer, so it must be
    // uninstalled before it goes out of scope. The reset below comes before the ASSERT, which
    // could leave the test early.
    SetThemeBackend(&recorder);
    Picture picture(20, 20);
    Theme().DrawButton(picture.Port(), {0, -1, 17, 101}, ButtonKind::ListHeader,
                       {kStatePressed, kValueOn, kAdornmentSortUp});
    Rect track;
    EXPECT_TRUE(Theme().DrawScrollBarArrows(picture.Port(), kVerticalBar, kTrackActive, kPressIncreaseArrow,
                                            false, &track));
    SetThemePen(picture.Port(), ThemeBrush::SeparatorLine);
    SetThemeBackend(nullptr);

    // The calls are read by index afterwards, so a wrong count has to stop the test here.
    ASSERT_EQ(recorder.Calls().size(), 3u);
    const ThemeCall& header = recorder.Calls()[0];
    EXPECT_EQ(header.kind, ThemeCall::Kind::Button);
    EXPECT_EQ(header.buttonKind, ButtonKind::ListHeader);
    EXPECT_EQ(header.rect, (Rect{0, -1, 17, 101}));
    EXPECT_EQ(header.button, (ButtonDrawInfo{kStatePressed, kValueOn, kAdornmentSortUp}));
    const ThemeCall& arrows = recorder.Calls()[1];
    EXPECT_EQ(arrows.rect, kVerticalBar);
    EXPECT_EQ(arrows.pressState, kPressIncreaseArrow);
    // The recording backend must fill in the track as well, since callers go on to use it.
    EXPECT_EQ(track, ScrollTrackBounds(kVerticalBar, false));
    EXPECT_EQ(recorder.Calls()[2].brush, ThemeBrush::SeparatorLine);
    // Recording the pen call is not enough: the port's fore colour must change too, so that lines
    // drawn afterwards can be recognised by it.
    EXPECT_EQ(picture.Port().ForeColor(), RgbColor::FromHostColor(0x7F3F1F));
    // Installing null brings back the QStyle backend; it does not leave the theme without one.
    EXPECT_NE(dynamic_cast<StyleThemeBackend*>(&Theme()), nullptr);
}

// Each glyph of the QStyle backend, drawn into a rectangle on a port clipped to part of it: it
// must draw something and nothing outside the clip.
struct GlyphCase {
    const char* name;
    Rect clip;
    // Each case calls a different method of the backend, so the drawing is stored as a function on
    // the common interface.
    std::function<void(ThemeBackend&, Port&)> draw;
};

class StyleGlyphs : public testing::TestWithParam<GlyphCase> {};

TEST_P(StyleGlyphs, DrawInsideTheClipOnly) {
    Picture picture(120, 60);
    FillCanvas(picture);
    picture.Port().SetClip(Region(GetParam().clip));
    // A backend of its own keeps the test independent of the one currently installed.
    StyleThemeBackend backend;
    GetParam().draw(backend, picture.Port());
    bool changed = false;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool differs = PixelAt(picture.Image(), x, y) != kCanvas;
            if (!GetParam().clip.Contains({x, y})) {
                ASSERT_FALSE(differs) << x << "," << y;
            }
            changed |= differs;
        }
    // Staying inside the clip is trivial for a glyph that draws nothing, so some pixel must have
    // changed.
    EXPECT_TRUE(changed);
}

// The bar is 90 wide and 15 high with value 40 of 100. The case that uses it clips at row 20 and
// column 60, cutting through its height and its length.
TrackDrawInfo Progress() {
    TrackDrawInfo track;
    track.kind = TrackKind::ProgressBar;
    track.bounds = {11, 10, 26, 100};
    track.min = 0;
    track.max = 100;
    track.value = 40;
    track.attributes = kTrackHorizontal;
    return track;
}

// A vertical track 48 long. The thumb's share would be 48 * 3 / 12 = 12 pixels, so it is drawn at
// the minimum length.
TrackDrawInfo ScrollTrack() {
    TrackDrawInfo track;
    track.bounds = {10, 10, 58, 26};
    track.min = 1;
    track.max = 10;
    track.value = 4;
    track.viewSize = 3;
    return track;
}

// Most clips cut through the glyph: the mixed check box starts at (8, 8) but its clip at (10, 10).
// A clip of {0, 0, 60, 120} is the whole picture, so those cases only prove that something is
// drawn.
INSTANTIATE_TEST_SUITE_P(
    Theme, StyleGlyphs,
    testing::Values(
        GlyphCase{
            "HeaderButton",
            {0, 0, 17, 60},
            [](ThemeBackend& b, Port& p) {
                b.DrawButton(p, {0, -1, 17, 101}, ButtonKind::ListHeader, {kStateActive, kValueOn, 0x100});
            }},
        GlyphCase{"CheckBoxMixedPressed",
                  {10, 10, 20, 30},
                  [](ThemeBackend& b, Port& p) {
                      b.DrawButton(p, {8, 8, 24, 100}, ButtonKind::CheckBox, {kStatePressed, kValueMixed, 0});
                  }},
        GlyphCase{
            "SmallCheckBoxOn",
            {10, 10, 30, 40},
            [](ThemeBackend& b, Port& p) {
                b.DrawButton(p, {10, 10, 26, 100}, ButtonKind::SmallCheckBox, {kStateInactive, kValueOn, 0});
            }},
        GlyphCase{"Disclosure",
                  {0, 0, 60, 120},
                  [](ThemeBackend& b, Port& p) {
                      b.DrawButton(p, {10, 10, 26, 26}, ButtonKind::DisclosureTriangle, {kStateActive, 1, 0});
                  }},
        GlyphCase{"PopupArrow",
                  {0, 0, 60, 120},
                  [](ThemeBackend& b, Port& p) {
                      b.DrawPopupArrow(p, {10, 91, 15, 100}, ArrowOrientation::Up, true);
                  }},
        GlyphCase{"Progress", {0, 0, 20, 60}, [](ThemeBackend& b, Port& p) { b.DrawTrack(p, Progress()); }},
        GlyphCase{
            "ScrollTrack", {0, 0, 40, 120}, [](ThemeBackend& b, Port& p) { b.DrawTrack(p, ScrollTrack()); }},
        GlyphCase{
            "ScrollArrows",
            {0, 0, 30, 120},
            [](ThemeBackend& b, Port& p) {
                // Null is passed for the track, as a caller that only wants the arrows drawn may
                // do.
                b.DrawScrollBarArrows(p, {0, 10, 60, 26}, kTrackActive, kPressDecreaseArrow, false, nullptr);
            }},
        GlyphCase{"ListBoxFrame",
                  {0, 0, 30, 120},
                  [](ThemeBackend& b, Port& p) {
                      b.DrawListBoxFrame(p, {5, 5, 50, 100}, true);
                  }},
        GlyphCase{"FocusRing",
                  {0, 0, 60, 50},
                  [](ThemeBackend& b, Port& p) {
                      // The region has the shape of the grid's focus area. The clip ends at column
                      // 50, so the cut-out corner at column 85 is not drawn here.
                      b.DrawFocusRing(
                          p, Region(Rect{5, 5, 50, 100}).Subtracted(Region(Rect{35, 85, 50, 100})), true);
                  }}),
    [](const testing::TestParamInfo<GlyphCase>& info) { return std::string(info.param.name); });

TEST(StyleGlyphCacheTest, KeepsLooksApartAndReusesTheSameLook) {
    // Glyphs are drawn once per size and look; a key that missed a value would show a stale look.
    Picture picture(100, 16);
    FillCanvas(picture);
    StyleThemeBackend backend;
    // Buttons are placed 20 pixels apart and the glyph sits at the left of each, so the copied
    // squares do not overlap.
    const auto glyph = [&](int left) { return picture.Image().copy(left, 0, kCheckBoxSize, 16); };
    backend.DrawButton(picture.Port(), {0, 0, 16, 20}, ButtonKind::CheckBox, {kStateActive, kValueOff, 0});
    backend.DrawButton(picture.Port(), {0, 20, 16, 40}, ButtonKind::CheckBox, {kStateActive, kValueOn, 0});
    backend.DrawButton(picture.Port(), {0, 40, 16, 60}, ButtonKind::CheckBox, {kStatePressed, kValueOn, 0});
    // The same look as the second button, in another place: it must match pixel for pixel, whether
    // drawn anew or reused.
    backend.DrawButton(picture.Port(), {0, 60, 16, 80}, ButtonKind::CheckBox, {kStateActive, kValueOn, 0});
    EXPECT_NE(glyph(0), glyph(20));
    EXPECT_NE(glyph(20), glyph(40));
    EXPECT_EQ(glyph(20), glyph(60));
}

// A pressed header button looks pressed in every style, whether or not its column is the sort
// column: its pixels differ from the released button's.
TEST(StyleHeaderTest, APressedSectionDiffersFromAReleasedOneInEveryStyle) {
    // The style belongs to the whole application, so it has to be put back for the tests that
    // follow. Its name is kept, not the pointer, because setStyle may delete the style it
    // replaces.
    const QString startingStyle = QApplication::style()->name();
    for (const QString& name : QStyleFactory::keys()) {
        QApplication::setStyle(name);
        for (const int value : {kValueOff, kValueOn}) {
            Picture picture(100, 17);
            FillCanvas(picture);
            // A new backend on each pass cannot hold glyphs drawn under the previous style.
            StyleThemeBackend backend;
            // Both buttons are 51 wide and start 50 apart, so neighbours share one column, with
            // the first starting just off the picture.
            backend.DrawButton(picture.Port(), {0, -1, 17, 50}, ButtonKind::ListHeader,
                               {kStateActive, value, 0});
            backend.DrawButton(picture.Port(), {0, 49, 17, 100}, ButtonKind::ListHeader,
                               {kStatePressed, value, 0});
            const QImage& image = picture.Image();
            // The two copies start 2 pixels into their buttons and leave out the shared border, so
            // they show the same part of each and can differ only through the pressed state.
            // EXPECT lets the loop go on to the other styles and to the restore below.
            EXPECT_NE(image.copy(1, 0, 47, 17), image.copy(51, 0, 47, 17))
                << name.toStdString() << " value " << value;
        }
    }
    QApplication::setStyle(startingStyle);
}

TEST(StyleFocusRingTest, HugsTheRegionAndSkipsTheCutOutCorner) {
    Picture picture(60, 40);
    FillCanvas(picture);
    StyleThemeBackend backend;
    // The square removed covers rows 20 to 34 and columns 40 to 54, so the region's edge turns
    // inwards there and the ring has to follow it.
    const Region area = Region(Rect{5, 5, 35, 55}).Subtracted(Region(Rect{20, 40, 35, 55}));
    backend.DrawFocusRing(picture.Port(), area, true);
    EXPECT_NE(PixelAt(picture.Image(), 3, 3), kCanvas);   // two pixels outside the corner
    EXPECT_EQ(PixelAt(picture.Image(), 2, 2), kCanvas);   // three outside
    EXPECT_EQ(PixelAt(picture.Image(), 10, 10), kCanvas); // inside is left alone
    // Row 21 is the second row below the region's edge at 20, within the ring's two pixels; row 25
    // is beyond them.
    EXPECT_NE(PixelAt(picture.Image(), 50, 21), kCanvas); // along the cut-out square
    EXPECT_EQ(PixelAt(picture.Image(), 50, 25), kCanvas); // deep inside the square
    backend.DrawFocusRing(picture.Port(), Region(Rect{0, 0, 40, 60}), false);
    EXPECT_EQ(PixelAt(picture.Image(), 2, 2), kCanvas);
}

} // namespace
