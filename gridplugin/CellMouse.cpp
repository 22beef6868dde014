// How the cell kinds with an active zone take presses, drags and releases.
#include "gridplugin/CCheckBoxCell.h"
#include "gridplugin/CPopupMenuCell.h"

#include "platform/graphics/ThemeGeometry.h"

#include <algorithm>

namespace grid {

namespace gfx = platform::graphics;

namespace {
constexpr int kCheckBoxWidthMetric = 50;
constexpr int kDisclosureHeightMetric = 25;
constexpr int kDisclosureWidthMetric = 26;
// The values buttonState takes; drawing passes them on to the theme unchanged.
constexpr int32_t kInactive = 0, kActive = 1, kPressed = 2;
} // namespace

bool CCheckBoxCell::HitTest(int32_t x, int32_t y, int32_t width, int32_t height) const {
    // The point is relative to the cell, as the zone starts from the indents alone. With indents
    // of 4 and 2 and a height of 20, the zone runs from 5 rightwards and from 2 to 22, and its
    // width is capped by the theme's metric.
    const int32_t left = controlLeftIndent + 1;
    const gfx::Rect zone{controlTopIndent, left, controlTopIndent + height,
                         left + std::min<int32_t>(width, gfx::ThemeMetric(kCheckBoxWidthMetric))};
    const auto kind = static_cast<gfx::ButtonKind>(ButtonKindNumber());
    return gfx::ButtonRegion(zone, kind, {buttonState, buttonValue, adornment}).Contains({x, y});
}

bool CCheckBoxCell::MouseDown(int32_t x, int32_t y, int32_t width, int32_t height, bool*, bool) {
    // An inactive box refuses the press and keeps its state. A true result starts the sequence
    // that MouseDrag and MouseUp carry on.
    if (buttonState == kInactive || !HitTest(x, y, width, height))
        return false;
    buttonState = kPressed;
    return true;
}

bool CCheckBoxCell::MouseDrag(int32_t x, int32_t y, int32_t width, int32_t height) {
    const int32_t state = HitTest(x, y, width, height) ? kPressed : kActive;
    // True is returned only when the pointer crosses the edge of the button; moving about on one
    // side changes nothing.
    if (state == buttonState)
        return false;
    buttonState = state;
    return true;
}

bool CCheckBoxCell::MouseUp(int32_t x, int32_t y, int32_t width, int32_t height) {
    // Released before the hit test, so the box leaves the pressed state even when the pointer is
    // let go outside and the value stays as it was.
    buttonState = kActive;
    if (!HitTest(x, y, width, height))
        return false;
    buttonValue = buttonValue == 0 ? 1 : 0; // the mixed state 2 goes to off
    return true;
}

bool CDisclosureCell::HitTest(int32_t x, int32_t y, int32_t, int32_t) const {
    // The cell's width and height play no part: the zone comes from the control indents and two
    // theme metrics.
    const gfx::Rect zone = gfx::Rect::FromSize(controlLeftIndent + 1, controlTopIndent + 5,
                                               gfx::ThemeMetric(kDisclosureWidthMetric),
                                               gfx::ThemeMetric(kDisclosureHeightMetric));
    return zone.Contains({x, y});
}

bool CPopupMenuCell::HitTest(int32_t x, int32_t y, int32_t width, int32_t height) const {
    const int32_t middle = height / 2;
    // For a cell 80 wide and 20 high this accepts x from 71 to 80 and y from 5 to 17, the area of
    // the two arrows. Both ends count as inside.
    return width - 9 <= x && x <= width && middle - 5 <= y && y <= middle + 7;
}

bool CPopupMenuCell::MouseDown(int32_t x, int32_t y, int32_t width, int32_t height, bool* action,
                               bool fullSensitivity) {
    // With full sensitivity a press anywhere in the cell counts. On a miss the action flag is left
    // untouched; on a hit it is written through the pointer, which must not be null.
    if (!fullSensitivity && !HitTest(x, y, width, height))
        return false;
    *action = true;
    return true;
}

} // namespace grid
