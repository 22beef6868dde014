#include "gridplugin/CScrollbar.h"

#include "gridplugin/HostApi.h"

#include "platform/graphics/Theme.h"
#include "platform/graphics/ThemeGeometry.h"

#include <algorithm>
#include <cmath>

namespace grid {

namespace gfx = platform::graphics;

namespace {
constexpr int32_t kPageStep = 10;
constexpr uint32_t kFirstRepeatDelay = 5; // ticks before a held arrow or page area repeats

int PressStateOf(int part) {
    switch (part) {
    case gfx::kPartDecreaseArrow:
        return 1;
    case gfx::kPartIncreaseArrow:
        return 0x40;
    case gfx::kPartInnerDecreaseArrow:
        return 2;
    case gfx::kPartInnerIncreaseArrow:
        return 0x20;
    default:
        return gfx::kPressNone;
    }
}

gfx::Point MouseNow() {
    int32_t x = 0, y = 0;
    grid::host::GetMouse(&x, &y);
    return {x, y};
}

// The repeat delay: the first repeat waits until delay ticks after the press, each later one 2
// ticks less, so that from the third step on they follow without waiting. Every pass lets the
// host handle events, so a held button neither spins nor freezes the window.
void WaitForRepeat(uint32_t start, uint32_t& delay) {
    if (delay == 0) {
        grid::host::WaitForInput();
        return;
    }
    do
        grid::host::WaitForInput();
    while (grid::host::TickCount() - start < delay && grid::host::StillDown());
    delay = delay >= 2 ? delay - 2 : 0;
}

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

bool CScrollbar::HandleMouseDown(gfx::Point point) {
    if (!Visible)
        return false;
    LastPoint = point;
    gfx::Rect track;
    if (gfx::HitTestScrollBarArrows(BarRect, TrackInfo.enableState, TrackInfo.pressState, Horizontal, point,
                                    &track) != gfx::kPartNone)
        return TrackArrows(point);
    if (gfx::HitTestTrack(TrackInfo, point) != gfx::kPartNone)
        return TrackPage(point);
    return false;
}

bool CScrollbar::TrackArrows(gfx::Point point) {
    const uint32_t start = grid::host::TickCount();
    uint32_t delay = kFirstRepeatDelay;
    // The press itself counts as held; later passes read the pointer while the button stays down.
    for (gfx::Point at = point;; at = MouseNow()) {
        const int part =
            gfx::HitTestScrollBarArrows(BarRect, TrackInfo.enableState, TrackInfo.pressState, Horizontal, at);
        if (part == gfx::kPartNone) {
            if (TrackInfo.pressState != gfx::kPressNone) {
                TrackInfo.pressState = gfx::kPressNone;
                RequestRefresh();
            }
            grid::host::WaitForInput();
        } else {
            TrackInfo.pressState = PressStateOf(part);
            const bool decrease = part == gfx::kPartDecreaseArrow || part == gfx::kPartInnerDecreaseArrow;
            StepCallback step = decrease ? decreaseOne_ : increaseOne_;
            // A step that scrolled has redrawn; a first press at the end still shows the arrow pressed.
            if (!(step && step(Owner)) && delay == kFirstRepeatDelay)
                RequestRefresh();
            WaitForRepeat(start, delay);
        }
        if (!grid::host::StillDown())
            break;
    }
    TrackInfo.pressState = gfx::kPressNone;
    RequestRefresh();
    return true;
}

bool CScrollbar::TrackPage(gfx::Point point) {
    const uint32_t start = grid::host::TickCount();
    uint32_t delay = kFirstRepeatDelay;
    // The point of the press is tested again each time: paging goes on until the thumb reaches it.
    for (int part = gfx::HitTestTrack(TrackInfo, point); part != gfx::kPartNone;
         part = gfx::HitTestTrack(TrackInfo, point)) {
        if (part == gfx::kPartThumb) {
            BeginThumbDrag(point);
            return true;
        }
        HandleScroll(part);
        if (!grid::host::StillDown())
            break;
        WaitForRepeat(start, delay);
        if (!grid::host::StillDown())
            break;
    }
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
    // The track excludes the arrows, and the thumb is placed over the track less its own length
    // by the value within the range, so that measure gives the pointer's move one to one; no
    // travel at all leaves the value alone.
    const int32_t travel = trackLength - thumbLength;
    if (travel <= 0)
        return;
    const int32_t k = Horizontal ? point.h : point.v;
    const double moved = double(k - DragAnchor) / travel * (double(GetMax()) - GetMin());
    // The nearest value keeps the thumb within a pixel of the pointer.
    const double wanted = std::round(DragStartValue + moved);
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
