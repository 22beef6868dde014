/*
 * Lays out the grid control and draws it: frame, header, rows, scroll bars and focus ring. A host
 * paint enters at Grid_Paint, which brings Bounds up to date and calls DrawControlLayout; that one
 * lays out again if MetricsDirty is set and then draws the parts in turn, changing the clip
 * between them. Refreshes go through RefreshHandler, and drawing outside a host paint first
 * selects the control's own graphics. Layout and drawing share TableControlData, so the metrics
 * have to be settled before a drawing bracket clips to DataRect.
 */
#include "gridplugin/GridPainting.h"

#include "gridplugin/CMatrix.h"
#include "gridplugin/COffscreenDC.h"
#include "gridplugin/CScrollbar.h"
#include "gridplugin/EventRaise.h"
#include "gridplugin/GridControl.h"
#include "gridplugin/HeaderStrip.h"
#include "gridplugin/HostApi.h"
#include "gridplugin/HostDrawing.h"
#include "gridplugin/RowRendering.h"
#include "gridplugin/ScrollBars.h"

#include "platform/graphics/CurrentPort.h"
#include "platform/graphics/Theme.h"

#include <algorithm>

namespace grid {

namespace gfx = platform::graphics;

// The port state an open drawing bracket puts back, and the port it belongs to.
struct DrawBracket {
    // Kept so that the closing call restores this very port, even if another one is current by
    // then.
    gfx::Port* port;
    gfx::RgbColor foreColor;
    gfx::RgbColor backColor;
    gfx::Region clip;
};

namespace {

constexpr int32_t kFocusCorner = 15;
constexpr RBColor kOffscreenInterior = 0xFFFFFF;

// The four values go in by position, so their order has to stay top, left, bottom, right.
gfx::Rect ToRect(const REALrect& r) {
    return {r.top, r.left, r.bottom, r.right};
}

gfx::Rect ToRect(const Rect16& r) {
    return {r.top, r.left, r.bottom, r.right};
}

// Layout steps shared by every form: bounds, client size, header width, data area and the first
// distribution of column widths. DataTop is set only by the full layout (setDataTop).
void LayOut(TableControlData* data, const REALrect& rect, bool setDataTop) {
    data->Bounds = rect;
    const int32_t width = rect.right - rect.left, height = rect.bottom - rect.top;
    // A control 300 wide and 200 high with neither bars nor header gets a client area of 299 by
    // 198. The vertical bar comes off the width, the horizontal bar and the header off the height.
    data->ClientWidth = width - 1 - (data->VerticalScrollbar ? kScrollbarWidth : 0);
    data->ClientHeight = height - 2 - (data->HorizontalScrollbar ? kScrollbarWidth : 0) -
                         (data->HasHeader ? kHeaderHeight : 0);
    if (data->HasHeader)
        GridHeader_Resize(data->Header, width - 2);
    if (setDataTop)
        data->DataTop = data->HasHeader ? kHeaderHeight : 1;
    data->DataRect.top = static_cast<int16_t>(rect.top);
    data->DataRect.left = static_cast<int16_t>(rect.left);
    data->DataRect.bottom =
        static_cast<int16_t>(data->HorizontalScrollbar ? rect.bottom - kScrollbarWidth : rect.bottom - 1);
    data->DataRect.right =
        static_cast<int16_t>(data->VerticalScrollbar ? rect.right - kScrollbarWidth : rect.right - 2);
    // A DataWidth of 0 marks a grid not laid out yet. The width is stored before
    // RecalcColumnWidths so that there is something to distribute; later layouts skip this step
    // and leave the distribution alone.
    if (data->DataWidth == 0) {
        data->DataWidth = static_cast<int16_t>(data->DataRect.right - data->DataRect.left);
        RecalcColumnWidths(data);
        // Set after the distribution, so the first widths are worked out while the default is
        // still 0.
        if (host::InRuntime() && data->DefaultColumnWidth == 0)
            data->DefaultColumnWidth = 50;
    }
    data->DataWidth = static_cast<int16_t>(data->DataRect.right - data->DataRect.left);
}

// In the design environment every column shows at the default width.
void DesignWidths(TableControlData* data) {
    CMatrix* matrix = data->Matrix;
    // Leaving on an empty matrix also keeps the division below from having a zero divisor.
    if (host::InRuntime() || !matrix || matrix->ColumnCount() == 0)
        return;
    // Without a default width the columns share the data area evenly: a DataWidth of 298 and 3
    // columns give 299 / 3 = 99 each, and the remainder is dropped.
    const int32_t share = data->DefaultColumnWidth != 0 ? data->DefaultColumnWidth
                                                        : (data->DataWidth + 1) / matrix->ColumnCount();
    for (int32_t c = 0; c < matrix->ColumnCount(); ++c)
        matrix->ColumnAt(c)->width = static_cast<int16_t>(share);
}

void DrawFocusRing(TableControlData* data, gfx::Port& port) {
    if (data->UseFocusRing)
        gfx::Theme().DrawFocusRing(port, GetFocusRegion(data), true);
}

// Runs draw with the control's own graphics current, so that drawing outside a host paint
// lands in the control and not in whatever port was current last.
template <typename Draw> void WithControlPort(TableControlData* data, Draw draw) {
    REALgraphics graphics = host::ControlGraphics(data->Control);
    // Has to exist before SelectGraphics changes the port, because the port current at this point
    // is the one to come back at the end of the scope.
    const gfx::ScopedCurrentPort keep;
    host::SelectGraphics(graphics);
    draw();
    host::UnlockObject(graphics);
}

} // namespace

void RefreshNone(TableControlData*) {}

// Redraws the rows alone, inside a bracket, and leaves frame, header and bars as they are. A
// control on a hidden tab panel draws nothing.
void RefreshMain(TableControlData* data) {
    if (!host::TabPanelVisible(data->Control))
        return;
    WithControlPort(data, [data] {
        BeginDraw(data);
        DrawTableData(data);
        EndDraw(data);
    });
}

// Draws nothing itself: the host is asked to refresh the control, and the rows come with the paint
// that follows.
void RefreshComposite(TableControlData* data) {
    if (host::TabPanelVisible(data->Control))
        host::ControlRefresh(data->Control);
}

void RunRefresh(TableControlData* data) {
    if (data->RefreshHandler)
        data->RefreshHandler(data);
}

void Refresh_Handler(TableControlData* data) {
    RunRefresh(data);
}

// Leaves DataTop as it was; the widths for the design environment come last because they divide
// the DataWidth that LayOut has just set.
void ResizeMetrics(TableControlData* data, const REALrect& rect, REALgraphics graphics) {
    LayOut(data, rect, false);
    ResizeOffScreenBuffer(data, graphics);
    DesignWidths(data);
}

// Clears MetricsDirty before the work, so a request made during the layout is not lost. The row
// buffer gets 20 pixels beyond the data width and one beyond the tallest row: DataWidth 298 and
// MaxRowHeight 18 give 318 by 19. The bars are placed after LayOut since they depend on the new
// bounds.
void AdjustMetrics(TableControlData* data) {
    REALrect rect = data->Bounds;
    host::ControlBounds(data->Control, &rect);
    data->MetricsDirty = false;
    LayOut(data, rect, true);
    // The buffer follows a width change here too, without touching the current port.
    if (data->Matrix && data->Offscreen->HasBuffer())
        data->Offscreen->Resize(data->ClientWidth > 0 ? data->DataWidth + 20 : 20,
                                std::max(data->Matrix->MaxRowHeight, 0) + 1);
    DesignWidths(data);
    PlaceScrollBars(data);
    AdjustScrollBar(data);
}

void Grid_Resized(REALcontrolInstance control, TableControlData* data) {
    REALrect rect = data->Bounds;
    host::ControlBounds(control, &rect);
    ResizeMetrics(data, rect, nullptr);
    PlaceScrollBars(data);
    AdjustScrollBar(data);
    // Raised last, so a handler finds the metrics and scroll bars already matching the new size.
    RaiseEvent(data, kControlResized);
}

void DrawControlLayout(TableControlData* data) {
    if (!data->Matrix)
        return;
    // Comes before anything reads Bounds or DataRect, as the frame and the clips below are taken
    // from them.
    if (data->MetricsDirty)
        AdjustMetrics(data);
    gfx::Port& port = gfx::CurrentPort();
    const REALrect& b = data->Bounds;
    const gfx::Rect frame{b.top + 2, b.left + 1, data->HorizontalScrollbar ? b.bottom - 2 : b.bottom - 1,
                          b.right - 2};
    {
        // The frame is drawn under its own clip, which leaves out the corner that GetFocusRegion
        // cuts away; the earlier clip is back before the header and rows.
        const gfx::Region savedClip = port.Clip();
        port.SetClip(GetFocusRegion(data).Inset(-2, -2));
        gfx::Theme().DrawListBoxFrame(port, frame, true);
        port.SetClip(savedClip);
    }
    if (!host::InRuntime())
        Grid_Resized(data->Control, data);
    if (data->HasHeader) {
        REALgraphics graphics = host::ControlGraphics(data->Control);
        Grid_PaintHeader(data, graphics);
        host::UnlockObject(graphics);
    }
    BeginDraw(data);
    DrawTableData(data);
    AdjustScrollBar(data);
    // The bars lie outside DataRect, to which BeginDraw clipped, so the clip moves to the full
    // bounds for them and then 2 pixels further out for the ring. EndDraw puts back the clip saved
    // at the start.
    port.ClipRect(ToRect(b));
    DrawScrollBars(data);
    port.ClipRect(ToRect(b).Inset(-2, -2));
    if (host::ControlFocus(data->Control))
        DrawFocusRing(data, port);
    EndDraw(data);
}

void BeginDraw(TableControlData* data) {
    // Brackets nest: only the outermost saves and puts back.
    if (data->DrawDepth++ > 0)
        return;
    // Reached at depth 0 only, so an inner bracket cannot overwrite the saved state with colours
    // or a clip that are already changed.
    gfx::Port& port = gfx::CurrentPort();
    data->SavedClip = new DrawBracket{&port, port.ForeColor(), port.BackColor(), port.Clip()};
    port.ClipRect(ToRect(data->DataRect));
}

void EndDraw(TableControlData* data) {
    if (data->DrawDepth <= 0)
        return; // an EndDraw without its BeginDraw
    if (--data->DrawDepth > 0)
        return;
    // The field is emptied before the state is deleted, so no pointer to it remains and the next
    // outermost bracket starts afresh.
    if (DrawBracket* saved = std::exchange(data->SavedClip, nullptr)) {
        saved->port->SetForeColor(saved->foreColor);
        saved->port->SetBackColor(saved->backColor);
        saved->port->SetClip(saved->clip);
        delete saved;
    }
}

gfx::Region GetFocusRegion(const TableControlData* data) {
    const gfx::Rect inset = ToRect(data->Bounds).Inset(1, 1);
    const gfx::Region whole(inset);
    // Cuts a square of 15 out of the lower right corner, where the two bars or the resize glyph
    // meet. Bounds of 300 by 200 at the origin are inset to right 299, bottom 199, and the square
    // runs from (284, 184) to that corner.
    if (data->VerticalScrollbar && (data->HorizontalScrollbar || data->ShowResizeGlyph))
        return whole.Subtracted(gfx::Region(
            gfx::Rect{inset.bottom - kFocusCorner, inset.right - kFocusCorner, inset.bottom, inset.right}));
    return whole;
}

void DrawFocus(TableControlData* data, bool on) {
    // Before the first paint has set ControlCreatedRaised there is no drawn control to put a ring
    // on.
    if (!data->UseFocusRing || !data->ControlCreatedRaised)
        return;
    if (on)
        WithControlPort(data, [data] { DrawFocusRing(data, gfx::CurrentPort()); });
    else
        host::ControlRefresh(data->Control); // the host redraws the control without the ring
}

bool GetLastYEnded(int32_t row, int32_t* y, const TableControlData* data) {
    *y = data->DataTop;
    if (data->VScrollValue > row)
        return false;
    const int32_t limit = (data->DataRect.bottom - data->DataRect.top) - (data->HorizontalScrollbar ? 16 : 0);
    // At least 1, so each turn of the loop moves down and the limit is reached.
    const int32_t rowHeight = data->Matrix ? std::max<int32_t>(data->Matrix->defaultRowHeight, 1) : 1;
    int32_t r = data->VScrollValue;
    // With DataTop 1, VScrollValue 5 and height 20, row 7 gives y = 1, 21, 41 and true. If the
    // limit comes first, y stays where the counting stopped and the result is false.
    while (row > r && limit > *y) {
        *y += rowHeight;
        ++r;
    }
    return r == row;
}

void Grid_Paint(REALcontrolInstance control) {
    TableControlData* data = ControlData(control);
    if (!data->Matrix)
        return;
    host::ControlBounds(control, &data->Bounds);
    gfx::Port& port = gfx::CurrentPort();
    if (!data->Offscreen->Composited) {
        host::SetSpecialBackground(control);
        port.EraseRect(ToRect(data->Bounds));
    }
    // Saved here because the drawing below changes colours outside the bracket too, for instance
    // in the header.
    const gfx::RgbColor savedFore = port.ForeColor(), savedBack = port.BackColor();
    if (!data->ControlCreatedRaised) {
        // Set before the drawing and the event, so a paint arriving from within the handler takes
        // the ordinary branch and ControlCreated is raised once.
        data->ControlCreatedRaised = true;
        if (!data->HorizontalBar)
            InitScrollBars(control, data);
        Grid_Resized(control, data);
        DrawControlLayout(data);
        if (HasHandler(data, kControlCreated)) {
            {
                // The handler may change the current port; the second drawing goes where the
                // host is drawing.
                const gfx::ScopedCurrentPort keep;
                RaiseEvent(data, kControlCreated);
            }
            DrawControlLayout(data);
        }
    } else {
        DrawControlLayout(data);
    }
    port.SetForeColor(savedFore);
    port.SetBackColor(savedBack);
}

void PaintControlNow(TableControlData* data) {
    WithControlPort(data, [data] { Grid_Paint(data->Control); });
}

void DrawControlLayoutNow(TableControlData* data) {
    WithControlPort(data, [data] { DrawControlLayout(data); });
}

void Grid_OffScreenPaint(REALcontrolInstance control, REALgraphics graphics) {
    TableControlData* data = ControlData(control);
    if (!data->Matrix || !graphics)
        return;
    // ResizeMetrics makes the given graphics current; the port of the caller returns when this
    // goes out of scope.
    const gfx::ScopedCurrentPort keep;
    REALrect b = data->Bounds;
    host::ControlBounds(control, &b);
    ResizeMetrics(data, b, graphics);
    int32_t originX = 0, originY = 0;
    host::GraphicsOrigin(graphics, &originX, &originY);
    // Shifts window coordinates onto the graphics: for a control at left 40, top 30, the
    // interior's corner (41, 32) lands at (1, 2).
    host::SetGraphicsOrigin(graphics, -b.left, -b.top);
    // The interior is filled where it lies, in window coordinates like the frame around it.
    const gfx::Rect interior{b.top + 2, b.left + 1, b.bottom - 1, b.right - 1};
    host::GraphicsForeColor(graphics, kOffscreenInterior);
    host::GraphicsFillRect(graphics, interior.left, interior.top, interior.Width(), interior.Height());
    gfx::Theme().DrawListBoxFrame(gfx::CurrentPort(), interior, true);
    host::SetGraphicsOrigin(graphics, originX, originY);
    // The strip goes at (1, 1) of the graphics, as in the window, so after the origin is back.
    if (data->HasHeader)
        Grid_PaintHeader(data, graphics);
}

} // namespace grid
