// One of a grid's two scroll bars, drawn and hit-tested by the grid itself with the theme's
// scroll-bar glyphs (the host's windows are composited, so there are no native bars). It reports
// value changes and arrow steps to its owner through the four callbacks it is made with, and
// keeps no reference on the owner.
#pragma once

#include "gridplugin/EObject.h"

#include "platform/graphics/Geometry.h"
#include "platform/graphics/ThemeTypes.h"

#include <cstdint>

namespace platform::graphics {
class Port;
}

namespace grid {

struct TableControlData;

class CScrollbar : public EObject {
public:
    using ValueChangedCallback = void (*)(TableControlData* owner, int32_t value);
    using StepCallback = bool (*)(TableControlData* owner);
    using RefreshCallback = void (*)(TableControlData* owner);

    CScrollbar(const platform::graphics::Rect& rect, bool visible, bool horizontal, TableControlData* owner,
               ValueChangedCallback valueChanged, StepCallback increaseOne, StepCallback decreaseOne,
               RefreshCallback refresh);

    int32_t GetMin() const { return TrackInfo.min; }
    int32_t GetMax() const { return TrackInfo.max; }
    int32_t GetValue() const { return TrackInfo.value; }
    // Clamped to the range.
    void SetValue(int32_t value);
    // A value above the new maximum comes down to it (not below the minimum).
    void SetMax(int32_t max, int32_t viewSize);
    void SetBounds(const platform::graphics::Rect& rect) { BarRect = rect; }
    void SetVisible(bool visible) { Visible = visible; }
    void SetEnabled(bool enabled);
    // Arrows, track and thumb, when visible.
    void Draw(platform::graphics::Port& port);
    bool HitTest(platform::graphics::Point point) const { return Visible && BarRect.Contains(point); }
    // One step for a part code: arrows step through the owner, page areas move by 10.
    bool HandleScroll(int part);
    // A press in window coordinates; true when the bar took it. Arrows and page areas repeat
    // their step while the button is held, polling the host; a press that reaches the thumb sets
    // Tracking and returns, the drags then go to HandleMouseDrag.
    bool HandleMouseDown(platform::graphics::Point point);
    // Moves a dragged thumb to follow the mouse.
    void HandleMouseDrag(platform::graphics::Point point);
    void HandleMouseUp() { Tracking = false; }
    // Asks the owner to redraw after an arrow's press state changed.
    void RequestRefresh() {
        if (refresh_)
            refresh_(Owner);
    }
    // Starts a thumb drag at point.
    void BeginThumbDrag(platform::graphics::Point point);

    platform::graphics::Point LastPoint;
    platform::graphics::TrackDrawInfo TrackInfo;
    bool Visible;
    bool Horizontal;
    int32_t DragAnchor = 0;
    int32_t DragStartValue = 0;
    platform::graphics::Rect BarRect;
    TableControlData* Owner;
    bool Tracking = false;

private:
    bool TrackArrows(platform::graphics::Point point);
    bool TrackPage(platform::graphics::Point point);

    ValueChangedCallback valueChanged_;
    StepCallback increaseOne_;
    StepCallback decreaseOne_;
    RefreshCallback refresh_;
};

} // namespace grid
