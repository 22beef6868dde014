/*
 * Keeps the two scroll bars and the grid's scroll position in step. A step or a bar callback moves
 * the position from the bar into VScrollValue or HScrollValue, redraws and raises the scroll
 * event; the property setters store the value first and let UpdateScrollBars carry it to the bar.
 * AdjustScrollBar derives the ranges from the row count and column widths, and PlaceScrollBars
 * fits the bars to the control's bounds. InitScrollBars has to run first, because the other
 * functions that work on the bars do nothing until they exist.
 */
#include "gridplugin/ScrollBars.h"

#include "gridplugin/CMatrix.h"
#include "gridplugin/COffscreenDC.h"
#include "gridplugin/CScrollbar.h"
#include "gridplugin/EventRaise.h"
#include "gridplugin/GridControl.h"
#include "gridplugin/GridPainting.h"
#include "gridplugin/GridProperties.h"
#include "gridplugin/HostApi.h"

#include "platform/graphics/CurrentPort.h"
#include "platform/graphics/Theme.h"

#include <algorithm>

namespace grid {

namespace gfx = platform::graphics;

namespace {

constexpr int32_t kBarShortening = 15; // a bar stops short of the corner square between the bars

bool BarsExist(const TableControlData* data) {
    return data->VerticalBar && data->HorizontalBar;
}

// Moves a bar when its rectangle really changes, erasing the old place when the control shows.
void MoveBar(CScrollbar& bar, const gfx::Rect& rect, bool shown) {
    if (rect == bar.BarRect)
        return;
    // The erase comes before SetBounds, while BarRect still holds the old place.
    if (shown)
        gfx::CurrentPort().EraseRect(bar.BarRect);
    bar.SetBounds(rect);
}

void VScrollbar_ValueChanged(TableControlData* data, int32_t value) {
    // The value is stored before the redraw, because drawing takes its first row from it: with 5,
    // the top slot shows row 5. The event comes last, so its handler finds the new position.
    data->VScrollValue = value;
    RunRefresh(data);
    RaiseEvent(data, kOnVScoll);
}

// The passed value is ignored because HScrollMoved reads the bar itself and adds the frozen
// columns.
void HScrollbar_ValueChanged(TableControlData* data, int32_t) {
    HScrollMoved(data);
}

// Counts the rows of default height needed to fill the client height, a partly visible last one
// included, but no more than exist. A height of 100 with rows of 18 gives 6, since five rows reach
// only 90. The caller must have checked that there is a row store.
int32_t PageRows(const TableControlData* data) {
    // A default height of 0 or less counts as 1; otherwise the sum would not grow and every row
    // would be counted.
    const int32_t rowHeight = std::max<int32_t>(data->Matrix->defaultRowHeight, 1);
    int32_t sum = 0, rows = 0;
    while (sum < data->ClientHeight && rows < data->Matrix->rowCount) {
        sum += rowHeight;
        ++rows;
    }
    return rows;
}

} // namespace

void Grid_AdvanchedRefresh(TableControlData* data) {
    // While drawing is locked the request is dropped, not queued, so whoever unlocks must see to
    // the repaint.
    if (!data->LockDrawing)
        host::ControlRefresh(data->Control);
}

void InitScrollBars(REALcontrolInstance control, TableControlData* data) {
    data->WindowRef = nullptr; // the host gives no native window
    data->OffscreenPort = &gfx::CurrentPort();
    data->Offscreen->Composited = host::IsCompositedWindow(control);
    // The bars are always theme-drawn: the host's windows are composited.
    const REALrect& b = data->Bounds;
    data->VerticalBar =
        new CScrollbar({b.top + data->DataTop, b.right - kScrollbarWidth, b.bottom - kBarShortening, b.right},
                       data->VerticalScrollbar, false, data, VScrollbar_ValueChanged, ScrollOneDown,
                       ScrollOneUp, Refresh_Handler);
    data->HorizontalBar =
        new CScrollbar({b.bottom - kScrollbarWidth, b.left, b.bottom, b.right - kBarShortening}, true, true,
                       data, HScrollbar_ValueChanged, ScrollOneRight, ScrollOneLeft, Refresh_Handler);
    // Both bars are stored before this call, since placing and adjusting them has no effect
    // without them.
    Grid_Resized(control, data);
}

void PlaceScrollBars(TableControlData* data) {
    if (!BarsExist(data))
        return;
    const REALrect& b = data->Bounds;
    // Both tests are needed: a control can be visible itself and still sit on a tab panel that is
    // not.
    const bool shown = host::ControlVisible(data->Control) && host::TabPanelVisible(data->Control);
    gfx::Port& port = gfx::CurrentPort();
    int32_t extra = 0;
    if (data->HorizontalScrollbar) {
        // The horizontal bar gives up the corner only when there is a vertical bar to share it
        // with; otherwise it runs to the right edge.
        const int32_t right = data->VerticalScrollbar ? b.right - kBarShortening : b.right;
        MoveBar(*data->HorizontalBar, {b.bottom - kScrollbarWidth, b.left, b.bottom, right}, shown);
        data->HorizontalBar->SetVisible(shown);
    } else {
        data->HorizontalBar->SetVisible(false);
        // With no horizontal bar, the vertical one would reach the bottom of the data area. A
        // resize glyph there needs room, so the bar ends one bar width less one pixel higher.
        extra = data->ShowResizeGlyph ? 1 - kScrollbarWidth : 0;
        gfx::SetThemePen(port, gfx::ThemeBrush::SeparatorLine);
        port.MoveTo(b.left, b.bottom - 1);
        port.LineTo(b.right - 2, b.bottom - 1);
    }
    data->VerticalBar->SetVisible(data->VerticalScrollbar && shown);
    MoveBar(
        *data->VerticalBar,
        {b.top + data->DataTop + 1, b.right - kScrollbarWidth, data->DataRect.bottom + extra + 1, b.right},
        shown);
    // The corner square belongs to neither bar, so it is cleared here when both are shown.
    if (data->HorizontalScrollbar && data->VerticalScrollbar && shown && !data->Offscreen->Composited)
        port.EraseRect({data->DataRect.bottom + extra + 1, b.right - kBarShortening, b.bottom, b.right});
}

// Answers 0 when the columns fit, with two pixels of tolerance, and otherwise how many steps the
// bar can move. With 10 columns and 2 frozen that is 7, so AdjustScrollBar sets a maximum of 8,
// and HScrollMoved turns 8 into column 10, the last one.
int32_t CalculateHorizontalScrollRange(const TableControlData* data) {
    if (data->ClientWidth < 0 || !data->Matrix)
        return 0;
    const CMatrix& matrix = *data->Matrix;
    int32_t sum = 0;
    for (int32_t c = 0; c < matrix.ColumnCount(); ++c) {
        sum += matrix.ColumnAt(c)->width;
        if (sum > data->ClientWidth + 2)
            return std::max(matrix.ColumnCount() - data->FreezeCols - 1, 0);
    }
    return 0;
}

void AdjustScrollBar(TableControlData* data) {
    // The range is left alone while the vertical thumb is being dragged, so that it does not
    // change under the mouse. This return comes before BeginDraw, which must be matched by
    // EndDraw.
    if (!BarsExist(data) || !data->Matrix || data->VerticalBar->Tracking)
        return;
    BeginDraw(data);
    CScrollbar& vertical = *data->VerticalBar;
    const int32_t rows = data->Matrix->rowCount;
    // VisibleRowCount is the number of slots in the last paint, empty ones included. With 100 rows
    // and a page of 6 the maximum is 96, which puts row 100 in the fifth slot and leaves the
    // sixth, possibly cut off, empty. When the rows fill fewer slots, a view that is scrolled down
    // keeps a range so that it can return; otherwise the range shrinks to one position.
    if (rows >= data->VisibleRowCount)
        vertical.SetMax(rows - PageRows(data) + 2, data->VisibleRowCount);
    else if (vertical.GetValue() > 1)
        vertical.SetMax(rows, data->VisibleRowCount);
    else
        vertical.SetMax(1, 1);
    // A shrunk range clamps the bar's value; the view follows it, so that the rows shown, the
    // thumb and the next step agree.
    if (vertical.GetValue() != data->VScrollValue)
        VScrollbar_ValueChanged(data, vertical.GetValue());

    CScrollbar& horizontal = *data->HorizontalBar;
    const int32_t range = CalculateHorizontalScrollRange(data);
    // The maximum is one more than the range, as positions start at 1. The view is redrawn only if
    // the new maximum changed the bar's value.
    if (horizontal.GetMax() != range + 1) {
        const int32_t before = horizontal.GetValue();
        horizontal.SetMax(range + 1, range + 1);
        if (horizontal.GetValue() != before)
            HScrollMoved(data);
    }
    EndDraw(data);
}

void UpdateScrollBars(TableControlData* data) {
    if (!BarsExist(data))
        return;
    // A bar that already agrees is skipped, so setting the same position again causes neither a
    // redraw nor an event.
    if (data->VerticalBar->GetValue() != data->VScrollValue) {
        data->VerticalBar->SetValue(data->VScrollValue);
        RunRefresh(data);
        RaiseEvent(data, kOnVScoll);
    }
    if (data->HorizontalBar->GetValue() != data->HScrollValue) {
        data->HorizontalBar->SetValue(data->HScrollValue);
        DrawControlLayoutNow(data);
        RaiseEvent(data, kOnHScoll);
    }
}

void DrawScrollBars(TableControlData* data) {
    if (!BarsExist(data))
        return;
    data->VerticalBar->Draw(gfx::CurrentPort());
    data->HorizontalBar->Draw(gfx::CurrentPort());
}

bool ScrollOneUp(TableControlData* data) {
    CScrollbar* bar = data->VerticalBar;
    // False tells the caller that the bar is at its end and nothing was redrawn or raised.
    if (!bar || bar->GetValue() <= bar->GetMin())
        return false;
    if (bar->GetValue() > 0)
        bar->SetValue(bar->GetValue() - 1);
    VScrollbar_ValueChanged(data, bar->GetValue());
    return true;
}

bool ScrollOneDown(TableControlData* data) {
    CScrollbar* bar = data->VerticalBar;
    if (!bar || !data->Matrix || bar->GetValue() >= bar->GetMax())
        return false;
    // The maximum can lie above the row count: one row with a page of 1 gives 1 - 1 + 2 = 2. This
    // test keeps the bar from stepping past the last row.
    if (bar->GetValue() < data->Matrix->rowCount)
        bar->SetValue(bar->GetValue() + 1);
    VScrollbar_ValueChanged(data, bar->GetValue());
    return true;
}

bool ScrollOneLeft(TableControlData* data) {
    CScrollbar* bar = data->HorizontalBar;
    if (!bar || bar->GetMin() >= bar->GetValue())
        return false;
    bar->SetValue(bar->GetValue() - 1);
    HScrollMoved(data);
    return true;
}

bool ScrollOneRight(TableControlData* data) {
    CScrollbar* bar = data->HorizontalBar;
    if (!bar || bar->GetMax() <= bar->GetValue())
        return false;
    bar->SetValue(bar->GetValue() + 1);
    HScrollMoved(data);
    return true;
}

void HScrollMoved(TableControlData* data) {
    if (!data->HorizontalScrollbar || !data->HorizontalBar)
        return;
    // The bar counts only scrolling columns, while HScrollValue counts from the first column: with
    // 2 frozen, bar position 1 becomes column 3. A drawing lock holds back the refresh below but
    // not the event.
    data->HScrollValue = data->HorizontalBar->GetValue() + data->FreezeCols;
    Grid_AdvanchedRefresh(data);
    RaiseEvent(data, kOnHScoll);
}

void Grid_SetVScroll(REALcontrolInstance control, RBWord, RBInteger value) {
    TableControlData* data = ControlData(control);
    if (!data->ControlCreatedRaised || !BarsExist(data))
        return; // dropped before the first paint
    // The lower limit is applied last, so the result is at least 1 even if the maximum is smaller.
    // With a maximum of 96, 500 becomes 96 and 0 becomes 1.
    data->VScrollValue = std::max(1, std::min(value, data->VerticalBar->GetMax()));
    UpdateScrollBars(data);
}

void Grid_SetHScroll(REALcontrolInstance control, RBWord, RBInteger value) {
    TableControlData* data = ControlData(control);
    // As for the vertical value, a position set before the control was announced as created is
    // dropped, not kept for later.
    if (!data->ControlCreatedRaised || !BarsExist(data))
        return;
    data->HScrollValue = std::max(1, std::min(value, data->HorizontalBar->GetMax()));
    UpdateScrollBars(data);
}

} // namespace grid
