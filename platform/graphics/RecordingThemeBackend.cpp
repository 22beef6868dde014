/*
 * Draws nothing: each theme request becomes a ThemeCall appended to calls_ in the order it
 * arrives, and the port is ignored. A record fills just the fields its kind uses, so the rest keep
 * the defaults of ThemeCall. The scroll-bar and brush requests also give their caller an answer to
 * work with.
 */
#include "platform/graphics/RecordingThemeBackend.h"

#include "platform/graphics/ThemeGeometry.h"

namespace platform::graphics {

void RecordingThemeBackend::DrawButton(Port&, const Rect& rect, ButtonKind kind, const ButtonDrawInfo& info) {
    ThemeCall call;
    call.kind = ThemeCall::Kind::Button;
    call.rect = rect;
    call.buttonKind = kind;
    call.button = info;
    calls_.push_back(call);
}

void RecordingThemeBackend::DrawPopupArrow(Port&, const Rect& rect, ArrowOrientation orientation,
                                           bool active) {
    ThemeCall call;
    call.kind = ThemeCall::Kind::PopupArrow;
    call.rect = rect;
    call.orientation = orientation;
    call.on = active;
    calls_.push_back(call);
}

void RecordingThemeBackend::DrawTrack(Port&, const TrackDrawInfo& track) {
    ThemeCall call;
    call.kind = ThemeCall::Kind::Track;
    call.rect = track.bounds;
    call.track = track;
    calls_.push_back(call);
}

// The call is recorded before the empty check, so an empty bar still leaves a record, though it
// answers false and leaves *trackBounds as it was. A null trackBounds is allowed.
bool RecordingThemeBackend::DrawScrollBarArrows(Port&, const Rect& bar, int enableState, int pressState,
                                                bool horizontal, Rect* trackBounds) {
    ThemeCall call;
    call.kind = ThemeCall::Kind::ScrollBarArrows;
    call.rect = bar;
    call.enableState = enableState;
    call.pressState = pressState;
    call.horizontal = horizontal;
    calls_.push_back(call);
    if (bar.IsEmpty())
        return false;
    if (trackBounds)
        *trackBounds = ScrollTrackBounds(bar, horizontal);
    return true;
}

void RecordingThemeBackend::DrawListBoxFrame(Port&, const Rect& rect, bool active) {
    ThemeCall call;
    call.kind = ThemeCall::Kind::ListBoxFrame;
    call.rect = rect;
    call.on = active;
    calls_.push_back(call);
}

// A ring that is off, or an empty region, is recorded too, where StyleThemeBackend returns early.
void RecordingThemeBackend::DrawFocusRing(Port&, const Region& region, bool on) {
    ThemeCall call;
    call.kind = ThemeCall::Kind::FocusRing;
    call.rect = region.Bounds();
    call.region = region;
    call.on = on;
    calls_.push_back(call);
}

RgbColor RecordingThemeBackend::BrushColor(ThemeBrush brush) {
    ThemeCall call;
    call.kind = ThemeCall::Kind::BrushColor;
    call.brush = brush;
    calls_.push_back(call);
    return brushColor_;
}

// Returns copies in recorded order, which outlive Clear and later drawing, unlike references into
// Calls().
std::vector<ThemeCall> RecordingThemeBackend::CallsOf(ThemeCall::Kind kind) const {
    std::vector<ThemeCall> matching;
    for (const ThemeCall& call : calls_)
        if (call.kind == kind)
            matching.push_back(call);
    return matching;
}

} // namespace platform::graphics
