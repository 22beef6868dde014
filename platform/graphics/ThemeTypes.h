#pragma once

// The values theme glyphs are described with: button kinds, states, values and adornments, arrow
// orientations, track records and scroll-bar part codes. The numbers are those the grid keeps in
// its own records, so they pass through unchanged. Plain values.
#include "platform/graphics/Geometry.h"

namespace platform::graphics {

enum class ButtonKind { CheckBox = 1, DisclosureTriangle = 6, ListHeader = 10, SmallCheckBox = 13 };

// Button states and values as the grid stores them.
enum ButtonState : int { kStateInactive = 0, kStateActive = 1, kStatePressed = 2 };
enum ButtonValue : int { kValueOff = 0, kValueOn = 1, kValueMixed = 2 };

// List-header adornments, combinable.
enum HeaderAdornment : int {
    kAdornmentNone = 0,
    kAdornmentLeftNeighbourSelected = 0x40,
    kAdornmentRightNeighbourSelected = 0x80,
    kAdornmentSortUp = 0x100,
};

struct ButtonDrawInfo {
    int state = kStateActive;
    int value = kValueOff;
    int adornment = kAdornmentNone;

    friend bool operator==(const ButtonDrawInfo&, const ButtonDrawInfo&) = default;
};

enum class ArrowOrientation { Down = 1, Up = 3 };

enum class TrackKind { ScrollBar = 0, ProgressBar = 3 };

// Track attributes, combinable.
enum TrackAttribute : int { kTrackHorizontal = 1, kTrackShowThumb = 4 };
enum TrackEnable : int { kTrackActive = 0, kTrackDisabled = 1 };

// A scroll bar's track or a progress bar: the part between the arrows (or the bar), its range and
// value, and for a scroll bar the view size (thumb length) and which arrow is held.
struct TrackDrawInfo {
    TrackKind kind = TrackKind::ScrollBar;
    Rect bounds;
    int min = 1;
    int max = 20;
    int value = 1;
    int attributes = kTrackShowThumb;
    int enableState = kTrackActive;
    int viewSize = 1;
    int pressState = 0;

    bool Horizontal() const { return attributes & kTrackHorizontal; }
    friend bool operator==(const TrackDrawInfo&, const TrackDrawInfo&) = default;
};

// Scroll-bar part codes: arrows (up/left decreases, down/right increases), page areas, thumb.
enum ScrollBarPart : int {
    kPartNone = 0,
    kPartDecreaseArrow = 20,
    kPartIncreaseArrow = 21,
    kPartPageDecrease = 22,
    kPartPageIncrease = 23,
    kPartInnerDecreaseArrow = 28,
    kPartInnerIncreaseArrow = 29,
    kPartThumb = 129,
};

// Arrow press states kept while an arrow is held.
enum ScrollArrowPress : int {
    kPressNone = 0,
    kPressDecreaseArrow = 1,
    kPressInnerDecreaseArrow = 2,
    kPressInnerIncreaseArrow = 0x20,
    kPressIncreaseArrow = 0x40,
};

// Theme brushes a pen can take.
enum class ThemeBrush { SeparatorLine = 27 };

} // namespace platform::graphics
