#pragma once

// Sizes of the theme glyphs and where their parts lie: check-box regions, scroll-bar arrows, track
// and thumb with their hit tests. Every theme backend draws into these rectangles, so hit tests
// agree with what is drawn and do not depend on the style's look. Pure functions of their input.
#include "platform/graphics/Geometry.h"
#include "platform/graphics/GraphicsExport.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/ThemeTypes.h"

namespace platform::graphics {

inline constexpr int kScrollBarWidth = 16;
inline constexpr int kHeaderHeight = 17;
inline constexpr int kCheckBoxSize = 16;
inline constexpr int kSmallCheckBoxSize = 13;
inline constexpr int kDisclosureTriangleWidth = 13;
inline constexpr int kDisclosureTriangleHeight = 12;
inline constexpr int kPopupArrowWidth = 9;
inline constexpr int kPopupArrowHeight = 5;
inline constexpr int kScrollArrowLength = 16;
inline constexpr int kMinThumbLength = 16;
inline constexpr int kProgressBarThickness = 14;

// The theme metrics the grid asks for by number: 50 check-box width, 25 disclosure-triangle
// height, 26 disclosure-triangle width; 0 for any other number.
VANTREL_GRAPHICS_EXPORT int ThemeMetric(int metric);

// Where a check box, small check box or disclosure triangle sits when drawn in rect: at its left
// edge, centred vertically, cut to rect. A list-header button fills rect.
VANTREL_GRAPHICS_EXPORT Rect ButtonGlyphBounds(const Rect& rect, ButtonKind kind);
// The area of a button drawn in rect that takes presses.
VANTREL_GRAPHICS_EXPORT Region ButtonRegion(const Rect& rect, ButtonKind kind, const ButtonDrawInfo& info);

// A scroll bar's arrows: the decreasing arrow at its top (left) end, the increasing one at its
// bottom (right) end, each kScrollArrowLength long; the track lies between them.
VANTREL_GRAPHICS_EXPORT Rect ScrollTrackBounds(const Rect& bar, bool horizontal);
VANTREL_GRAPHICS_EXPORT Rect ScrollArrowBounds(const Rect& bar, bool horizontal, bool increasing);
// The arrow part under point (kPartDecreaseArrow, kPartIncreaseArrow) or kPartNone; a disabled bar
// is never hit. Gives the track bounds too when asked.
VANTREL_GRAPHICS_EXPORT int HitTestScrollBarArrows(const Rect& bar, int enableState, int pressState,
                                                   bool horizontal, Point point, Rect* trackBounds = nullptr);

// The thumb of a scroll track: as long as the view size takes of view size plus range (at least
// kMinThumbLength), placed by the value within the range. Empty when the track shows no thumb, has
// no range or is too short for one.
VANTREL_GRAPHICS_EXPORT Rect TrackThumbBounds(const TrackDrawInfo& track);
// kPartThumb, kPartPageDecrease or kPartPageIncrease for a point in an enabled track that has a
// thumb; kPartNone otherwise.
VANTREL_GRAPHICS_EXPORT int HitTestTrack(const TrackDrawInfo& track, Point point);

// A progress bar's bar inside its bounds: the full width, kProgressBarThickness high from the top.
VANTREL_GRAPHICS_EXPORT Rect ProgressBarBounds(const Rect& bounds);

} // namespace platform::graphics
