/*
 * Turns a control's rectangle into the rectangles of its parts, and the hit tests then ask those
 * same rectangles which part holds a point. Small helpers pick length, start and coordinate along
 * the bar, so that the thumb calculation serves both directions. Rectangles are written in the
 * order top, left, bottom, right. Arrows are tested against the whole bar, thumb and page areas
 * against the bounds in the track record.
 */
#include "platform/graphics/ThemeGeometry.h"

#include <algorithm>

namespace platform::graphics {
namespace {

// Length along the bar and the start coordinate along it.
int Along(const Rect& r, bool horizontal) {
    return horizontal ? r.Width() : r.Height();
}
int Start(const Rect& r, bool horizontal) {
    return horizontal ? r.left : r.top;
}
int Coordinate(Point p, bool horizontal) {
    return horizontal ? p.h : p.v;
}

} // namespace

int ThemeMetric(int metric) {
    switch (metric) {
    case 50:
        return kCheckBoxSize;
    case 25:
        return kDisclosureTriangleHeight;
    case 26:
        return kDisclosureTriangleWidth;
    default:
        return 0;
    }
}

Rect ButtonGlyphBounds(const Rect& rect, ButtonKind kind) {
    int width = 0;
    int height = 0;
    switch (kind) {
    case ButtonKind::ListHeader:
        return rect;
    case ButtonKind::CheckBox:
        width = height = kCheckBoxSize;
        break;
    case ButtonKind::SmallCheckBox:
        width = height = kSmallCheckBoxSize;
        break;
    case ButtonKind::DisclosureTriangle:
        width = kDisclosureTriangleWidth;
        height = kDisclosureTriangleHeight;
        break;
    }
    // A 16-pixel box in a rect 20 high from y 100 starts at 100 + (20 - 16) / 2 = 102. In a rect
    // 10 high it starts 3 above the top, and the intersection cuts it at both ends.
    const int top = rect.top + (rect.Height() - height) / 2;
    return Rect::FromSize(rect.left, top, width, height).Intersected(rect);
}

Region ButtonRegion(const Rect& rect, ButtonKind kind, const ButtonDrawInfo&) {
    const Rect glyph = ButtonGlyphBounds(rect, kind);
    return glyph.IsEmpty() ? Region() : Region(glyph);
}

Rect ScrollTrackBounds(const Rect& bar, bool horizontal) {
    // The max keeps the far end from passing the near one: a bar from 0 to 20 gives 16 to 16, an
    // empty track, not 16 to 4.
    if (horizontal)
        return {bar.top, bar.left + kScrollArrowLength, bar.bottom,
                std::max(bar.right - kScrollArrowLength, bar.left + kScrollArrowLength)};
    return {bar.top + kScrollArrowLength, bar.left,
            std::max(bar.bottom - kScrollArrowLength, bar.top + kScrollArrowLength), bar.right};
}

Rect ScrollArrowBounds(const Rect& bar, bool horizontal, bool increasing) {
    // Halving keeps the arrows from overlapping on a short bar: one 20 long gets two arrows of 10.
    const int length = std::min(kScrollArrowLength, Along(bar, horizontal) / 2);
    if (horizontal)
        return increasing ? Rect{bar.top, bar.right - length, bar.bottom, bar.right}
                          : Rect{bar.top, bar.left, bar.bottom, bar.left + length};
    return increasing ? Rect{bar.bottom - length, bar.left, bar.bottom, bar.right}
                      : Rect{bar.top, bar.left, bar.top + length, bar.right};
}

int HitTestScrollBarArrows(const Rect& bar, int enableState, int, bool horizontal, Point point,
                           Rect* trackBounds) {
    // Filled in before the enable test, so a disabled bar still reports its track.
    if (trackBounds)
        *trackBounds = ScrollTrackBounds(bar, horizontal);
    if (enableState != kTrackActive)
        return kPartNone;
    if (ScrollArrowBounds(bar, horizontal, false).Contains(point))
        return kPartDecreaseArrow;
    if (ScrollArrowBounds(bar, horizontal, true).Contains(point))
        return kPartIncreaseArrow;
    return kPartNone;
}

Rect TrackThumbBounds(const TrackDrawInfo& track) {
    const bool horizontal = track.Horizontal();
    const long long length = Along(track.bounds, horizontal);
    const long long range = static_cast<long long>(track.max) - track.min;
    // The range test also guards the division by range below, and the length test keeps clamp's
    // lower bound from exceeding its upper one.
    if (track.kind != TrackKind::ScrollBar || !(track.attributes & kTrackShowThumb) ||
        track.enableState != kTrackActive || range <= 0 || length < kMinThumbLength)
        return {};
    const long long view = std::max(track.viewSize, 1);
    // With length 200, range 90 and view 10 the thumb is 200 * 10 / 100 = 20 long, and a value 45
    // above min puts it at 180 * 45 / 90 = 90. Clamping the value keeps the thumb inside the
    // track.
    const long long thumb = std::clamp<long long>(length * view / (range + view), kMinThumbLength, length);
    const long long value = std::clamp<long long>(track.value, track.min, track.max) - track.min;
    const int offset = static_cast<int>((length - thumb) * value / range);
    const int start = Start(track.bounds, horizontal) + offset;
    if (horizontal)
        return {track.bounds.top, start, track.bounds.bottom, start + static_cast<int>(thumb)};
    return {start, track.bounds.left, start + static_cast<int>(thumb), track.bounds.right};
}

int HitTestTrack(const TrackDrawInfo& track, Point point) {
    if (!track.bounds.Contains(point))
        return kPartNone;
    const Rect thumb = TrackThumbBounds(track);
    if (thumb.IsEmpty())
        return kPartNone;
    const bool horizontal = track.Horizontal();
    const int at = Coordinate(point, horizontal);
    if (at < Start(thumb, horizontal))
        return kPartPageDecrease;
    // The thumb's end is exclusive: one at 90 and 20 long takes 90 to 109, and 110 already pages.
    if (at >= Start(thumb, horizontal) + Along(thumb, horizontal))
        return kPartPageIncrease;
    return kPartThumb;
}

Rect ProgressBarBounds(const Rect& bounds) {
    return {bounds.top, bounds.left, std::min(bounds.bottom, bounds.top + kProgressBarThickness),
            bounds.right};
}

} // namespace platform::graphics
