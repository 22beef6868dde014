/*
 * Works out which rows the control shows and fetches them from the matrix, without drawing them.
 * Grid_Paint settles the metrics when they are dirty and then runs FetchVisibleRows; RefreshMain
 * runs the same pass for a refresh. The pass relies on DataTop and ClientHeight from
 * AdjustMetrics, so the layout has to come first.
 */
#include "gridplugin/CMatrix.h"
#include "gridplugin/COffscreenDC.h"
#include "gridplugin/EventRaise.h"
#include "gridplugin/GridControl.h"
#include "gridplugin/HostApi.h"

#include <algorithm>

namespace grid {

void RefreshNone(TableControlData*) {}

void RefreshMain(TableControlData* data) {
    if (host::TabPanelVisible(data->Control))
        FetchVisibleRows(data);
}

void RefreshComposite(TableControlData* data) {
    if (host::TabPanelVisible(data->Control))
        host::ControlRefresh(data->Control);
}

void RunRefresh(TableControlData* data) {
    if (data->RefreshHandler)
        data->RefreshHandler(data);
}

void AdjustMetrics(TableControlData* data) {
    host::ControlBounds(data->Control, &data->Bounds);
    // The flag goes down before the layout, so a request made during it stays for the next paint.
    data->MetricsDirty = false;
    const REALrect& b = data->Bounds;
    const int32_t width = b.right - b.left, height = b.bottom - b.top;
    data->ClientWidth = width - 1 - (data->VerticalScrollbar ? kScrollbarWidth : 0);
    data->ClientHeight = height - 2 - (data->HorizontalScrollbar ? kScrollbarWidth : 0) -
                         (data->HasHeader ? kHeaderHeight : 0);
    data->DataTop = data->HasHeader ? kHeaderHeight : 1;
    data->DataRect.top = static_cast<int16_t>(b.top);
    data->DataRect.left = static_cast<int16_t>(b.left);
    data->DataRect.bottom =
        static_cast<int16_t>(data->HorizontalScrollbar ? b.bottom - kScrollbarWidth : b.bottom - 1);
    data->DataRect.right =
        static_cast<int16_t>(data->VerticalScrollbar ? b.right - kScrollbarWidth : b.right - 2);
    if (data->DataWidth == 0) {
        // Has to precede RecalcColumnWidths, which would otherwise find a width of 0.
        data->DataWidth = static_cast<int16_t>(data->DataRect.right - data->DataRect.left);
        RecalcColumnWidths(data);
        if (host::InRuntime() && data->DefaultColumnWidth == 0)
            data->DefaultColumnWidth = 50;
    }
    data->DataWidth = static_cast<int16_t>(data->DataRect.right - data->DataRect.left);
}

// The rows one pass of the row drawing shows, fetched inside the store's pass brackets so
// that the caches keep exactly these rows. Drawing them is the drawing code's job.
void FetchVisibleRows(TableControlData* data) {
    CMatrix* matrix = data->Matrix;
    if (!matrix)
        return;
    // A handler may close the grid or change the row count while the pass runs.
    matrix->AddMatrixReference();
    matrix->MatrixBeginClearBuffer();
    // With DataTop 1, ClientHeight 50 and rows of 20, the limit is 51 and y runs 1, 21, 41, 61:
    // three slots, the last one partly shown.
    const int32_t limit = data->DataTop + data->ClientHeight;
    int32_t y = data->DataTop;
    int32_t slots = 0;
    // A VScrollValue of 0 starts at row 1. Comparing the matrix on each turn ends the pass if a
    // handler has replaced or closed it, while the reference taken above keeps the old one usable
    // until the end.
    for (int32_t r = std::max(data->VScrollValue, 1); y < limit && data->Matrix == matrix; ++r) {
        int32_t height = matrix->defaultRowHeight; // the empty slots below the last row
        // rowCount is read anew for each row, so a count changed by a handler counts from the next
        // row on.
        if (r <= matrix->rowCount) {
            const Ref<CRow> row = matrix->MatrixRequestData(r);
            if (!row->visible)
                continue; // takes no place
            height = row->height;
        }
        y += std::max<int32_t>(height, 1); // a row of height 0 or less still ends the pass
        ++slots;
    }
    data->VisibleRowCount = slots;
    matrix->MatrixEndClearBuffer();
    // Comes last, because the matrix may go away with this reference.
    matrix->RemoveMatrixReference();
}

void Grid_Paint(REALcontrolInstance control) {
    TableControlData* data = ControlData(control);
    if (!data->Matrix)
        return;
    if (!data->ControlCreatedRaised) {
        // Set before the event, so a paint from inside the handler does not raise it again.
        data->ControlCreatedRaised = true;
        data->Offscreen->Composited = host::IsCompositedWindow(control);
        AdjustMetrics(data);
        FetchVisibleRows(data);
        if (HasHandler(data, kControlCreated)) {
            RaiseEvent(data, kControlCreated);
            if (data->MetricsDirty)
                AdjustMetrics(data);
            // The handler may have changed rows or scrolling, so the rows fetched before it may no
            // longer be the visible ones.
            FetchVisibleRows(data);
        }
        return;
    }
    if (data->MetricsDirty)
        AdjustMetrics(data);
    FetchVisibleRows(data);
}

void Grid_OffScreenPaint(REALcontrolInstance, REALgraphics) {}

} // namespace grid
