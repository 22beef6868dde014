#include "gridplugin/CScrollbar.h"

#include "platform/graphics/Theme.h"
#include "platform/graphics/ThemeGeometry.h"

#include <algorithm>
#include <cmath>

namespace grid {

namespace gfx = platform::graphics;

namespace {
constexpr int32_t kPageStep = 10;
constexpr int32_t kThumbTravelAllowance = 40; // the arrows' share of the track, as the bar measures it
} // namespace

CScrollbar::CScrollbar(const gfx::Rect& rect, bool visible, bool horizontal, TableControlData* owner,
                       ValueChangedCallback valueChanged, StepCallback increaseOne, StepCallback decreaseOne,
                       RefreshCallback refresh)
    : Visible(visible), Horizontal(horizontal), BarRect(rect), Owner(owner), valueChanged_(valueChanged),
      increaseOne_(increaseOne), decreaseOne_(decreaseOne), refresh_(refresh) {
    TrackInfo.kind = gfx::TrackKind::ScrollBar;
    TrackInfo.min = 1;
    TrackInfo.max = 20;
    TrackInfo.value = 1;
    TrackInfo.attributes = gfx::kTrackShowThumb | (horizontal ? gfx::kTrackHorizontal : 0);
    TrackInfo.enableState = gfx::kTrackActive;
    TrackInfo.viewSize = 1;
    TrackInfo.pressState = gfx::kPressNone;
}

void CScrollbar::SetValue(int32_t value) {
    TrackInfo.value = value < TrackInfo.min ? TrackInfo.min : std::min(value, TrackInfo.max);
}

void CScrollbar::SetMax(int32_t max, int32_t viewSize) {
    if (TrackInfo.value > max)
        TrackInfo.value = std::max(max, TrackInfo.min);
    TrackInfo.max = max;
    TrackInfo.viewSize = viewSize;
}

void CScrollbar::SetEnabled(bool enabled) {
    TrackInfo.enableState = enabled ? gfx::kTrackActive : gfx::kTrackDisabled;
}

void CScrollbar::Draw(gfx::Port& port) {
    if (!Visible)
        return;
    gfx::Rect track;
    if (gfx::Theme().DrawScrollBarArrows(port, BarRect, TrackInfo.enableState, TrackInfo.pressState,
                                         Horizontal, &track)) {
        TrackInfo.bounds = track;
        gfx::Theme().DrawTrack(port, TrackInfo);
    }
}

bool CScrollbar::HandleScroll(int part) {
    switch (part) {
    case gfx::kPartDecreaseArrow:
    case gfx::kPartInnerDecreaseArrow:
        return decreaseOne_ && decreaseOne_(Owner);
    case gfx::kPartIncreaseArrow:
    case gfx::kPartInnerIncreaseArrow:
        return increaseOne_ && increaseOne_(Owner);
    case gfx::kPartPageDecrease:
        if (GetValue() <= GetMin())
            return false;
        SetValue(GetValue() - kPageStep);
        break;
    case gfx::kPartPageIncrease:
        if (GetValue() >= GetMax())
            return false;
        SetValue(GetValue() + kPageStep);
        break;
    default:
        break;
    }
    if (valueChanged_)
        valueChanged_(Owner, GetValue());
    return true;
}

void CScrollbar::BeginThumbDrag(gfx::Point point) {
    LastPoint = point;
    Tracking = true;
    DragAnchor = Horizontal ? point.h : point.v;
    DragStartValue = GetValue();
}

void CScrollbar::HandleMouseDrag(gfx::Point point) {
    if (point == LastPoint)
        return;
    LastPoint = point;
    const gfx::Rect thumb = gfx::TrackThumbBounds(TrackInfo);
    const gfx::Rect& track = TrackInfo.bounds;
    const int32_t trackLength = Horizontal ? track.Width() : track.Height();
    const int32_t thumbLength = Horizontal ? thumb.Width() : thumb.Height();
    // The travel the original measures leaves room for arrows drawn inside the track; a short
    // track would make it 0 or negative, so the plain travel is used then, and no travel at all
    // leaves the value alone.
    int32_t travel = trackLength - thumbLength - kThumbTravelAllowance;
    if (travel <= 0)
        travel = trackLength - thumbLength;
    if (travel <= 0)
        return;
    const int32_t k = Horizontal ? point.h : point.v;
    const double moved = double(k - DragAnchor) / travel * (double(GetMax()) - GetMin() + 1);
    const double wanted = std::trunc(DragStartValue + moved);
    const double low = GetMin();
    const double high = std::max(GetMax(), GetMin());
    const int32_t clamped = static_cast<int32_t>(std::clamp(wanted, low, high));
    if (clamped == GetValue())
        return;
    TrackInfo.value = clamped;
    if (valueChanged_)
        valueChanged_(Owner, clamped);
}

} // namespace grid
