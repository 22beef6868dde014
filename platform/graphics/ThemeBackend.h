#pragma once

// The theme glyphs the grid draws: buttons (check boxes, disclosure triangle, list-header
// buttons), pop-up arrows, tracks (scroll bars and progress bars), scroll-bar arrows, the list-box
// frame, the focus ring and theme pen colours. Implemented with QStyle for the program and by a
// recorder for tests. Backends draw into the rectangles of ThemeGeometry.h and own nothing they
// are handed.
#include "platform/graphics/Geometry.h"
#include "platform/graphics/GraphicsExport.h"
#include "platform/graphics/Port.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/RgbColor.h"
#include "platform/graphics/ThemeTypes.h"

namespace platform::graphics {

class VANTREL_GRAPHICS_EXPORT ThemeBackend {
public:
    virtual ~ThemeBackend() = default;

    virtual void DrawButton(Port& port, const Rect& rect, ButtonKind kind, const ButtonDrawInfo& info) = 0;
    // A small arrow of a pop-up menu in rect (kPopupArrowWidth by kPopupArrowHeight).
    virtual void DrawPopupArrow(Port& port, const Rect& rect, ArrowOrientation orientation, bool active) = 0;
    // A progress bar or a scroll bar's track with its thumb.
    virtual void DrawTrack(Port& port, const TrackDrawInfo& track) = 0;
    // Both arrows of a scroll bar; gives the track bounds. False when the bar is too small to draw.
    virtual bool DrawScrollBarArrows(Port& port, const Rect& bar, int enableState, int pressState,
                                     bool horizontal, Rect* trackBounds) = 0;
    // A one-pixel frame just outside rect.
    virtual void DrawListBoxFrame(Port& port, const Rect& rect, bool active) = 0;
    // The focus ring just outside a region; on false draws nothing (the caller repaints).
    virtual void DrawFocusRing(Port& port, const Region& region, bool on) = 0;
    virtual RgbColor BrushColor(ThemeBrush brush) = 0;
};

} // namespace platform::graphics
