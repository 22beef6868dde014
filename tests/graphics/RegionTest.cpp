// Regions as the grid builds them: the focus area (a rectangle less a corner square) grown by two
// pixels for the frame's clip, and shrinking.
#include "platform/graphics/Region.h"

#include <gtest/gtest.h>

using namespace platform::graphics;

namespace {

// Bounds (0, 0)-(300, 200) inset by 1, less the 15 by 15 square of its bottom-right corner.
Region FocusArea() {
    const Rect inset = Rect{0, 0, 200, 300}.Inset(1, 1);
    return Region(inset).Subtracted(
        Region(Rect{inset.bottom - 15, inset.right - 15, inset.bottom, inset.right}));
}

TEST(RegionTest, GrowingFollowsTheCutOutCorner) {
    const Region grown = FocusArea().Inset(-2, -2);
    struct Case {
        Point point;
        bool inside;
    };
    const Case cases[] = {
        {{-1, -1}, true},    {{-2, -2}, false},   {{300, 100}, true}, {{301, 100}, false},
        {{300, 185}, true},  {{300, 186}, false}, // right of the strip above the corner square
        {{285, 200}, true},  {{286, 199}, false}, // below the strip left of the corner square
        {{285, 201}, false}, {{299, 199}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grown.Contains(c.point), c.inside) << c.point.h << "," << c.point.v;
    EXPECT_EQ(grown.Bounds(), (Rect{-1, -1, 201, 301}));
}

TEST(RegionTest, ShrinkingIsTheOppositeOfGrowing) {
    const Region area = FocusArea();
    EXPECT_EQ(area.Inset(-2, -2).Inset(2, 2), area);
    EXPECT_EQ(Region(Rect{0, 0, 10, 10}).Inset(2, 3), Region(Rect{3, 2, 7, 8}));
    EXPECT_TRUE(Region(Rect{0, 0, 4, 4}).Inset(2, 2).IsEmpty());
}

TEST(RegionTest, RectsCoverTheRegion) {
    int area = 0;
    for (const Rect& r : FocusArea().Rects())
        area += r.Width() * r.Height();
    EXPECT_EQ(area, 298 * 198 - 15 * 15);
}

} // namespace
