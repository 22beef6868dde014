#pragma once

// A theme backend for tests: it draws nothing and records every call with its values, so that
// tests check what was asked of the theme without depending on QStyle's look. Install it with
// SetThemeBackend; the test owns it.
#include "platform/graphics/GraphicsExport.h"
#include "platform/graphics/ThemeBackend.h"

#include <vector>

namespace platform::graphics {

struct ThemeCall {
    enum class Kind { Button, PopupArrow, Track, ScrollBarArrows, ListBoxFrame, FocusRing, BrushColor };
    Kind kind = Kind::Button;
    Rect rect; // the button, arrow, bar or frame rectangle; the region's bounds for a focus ring
    ButtonKind buttonKind = ButtonKind::CheckBox;
    ButtonDrawInfo button;
    ArrowOrientation orientation = ArrowOrientation::Down;
    TrackDrawInfo track;
    int enableState = 0;
    int pressState = 0;
    bool horizontal = false;
    bool on = false; // active frame or arrow, focus ring on
    Region region;
    ThemeBrush brush = ThemeBrush::SeparatorLine;
};

class VANTREL_GRAPHICS_EXPORT RecordingThemeBackend final : public ThemeBackend {
public:
    void DrawButton(Port& port, const Rect& rect, ButtonKind kind, const ButtonDrawInfo& info) override;
    void DrawPopupArrow(Port& port, const Rect& rect, ArrowOrientation orientation, bool active) override;
    void DrawTrack(Port& port, const TrackDrawInfo& track) override;
    bool DrawScrollBarArrows(Port& port, const Rect& bar, int enableState, int pressState, bool horizontal,
                             Rect* trackBounds) override;
    void DrawListBoxFrame(Port& port, const Rect& rect, bool active) override;
    void DrawFocusRing(Port& port, const Region& region, bool on) override;
    RgbColor BrushColor(ThemeBrush brush) override;

    const std::vector<ThemeCall>& Calls() const { return calls_; }
    std::vector<ThemeCall> CallsOf(ThemeCall::Kind kind) const;
    void Clear() { calls_.clear(); }

private:
    std::vector<ThemeCall> calls_;
    // The colour every brush answers (a distinct value tests can look for).
    RgbColor brushColor_ = RgbColor::FromHostColor(0x7F3F1F);
};

} // namespace platform::graphics
