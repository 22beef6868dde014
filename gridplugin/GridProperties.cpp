/*
 * Reads and writes the grid's properties for the host. Each accessor finds the control's data
 * through ControlData and goes on to where the value lives: the data itself, the matrix, the
 * offscreen buffer or the selection model. The column, row and row height getters fall back on a
 * stored value while there is no matrix. Setters differ in what follows the store: some recompute
 * the palette, some run the refresh handler or ask the host for a redraw, and others leave the
 * change to the next drawing.
 */
#include "gridplugin/GridProperties.h"

#include "gridplugin/CMatrix.h"
#include "gridplugin/COffscreenDC.h"
#include "gridplugin/EFlatSelectionModel.h"
#include "gridplugin/GridControl.h"
#include "gridplugin/GridMethods.h"
#include "gridplugin/GridPainting.h"
#include "gridplugin/HostApi.h"
#include "gridplugin/RegionSelectionModel.h"

#include <algorithm>

namespace grid {

namespace {
// The colour setters that recompute the palette only while their switch is on.
void StoreSwitchedColour(REALcontrolInstance control, RBColor TableControlData::*field,
                         RBBoolean TableControlData::*flag, RBColor value) {
    TableControlData* data = ControlData(control);
    // Stored even while the switch is off, so the colour is ready when StoreSwitch turns it on
    // later.
    data->*field = value;
    if (data->*flag)
        UpdateStdColors(data, true);
}

void StoreSwitch(REALcontrolInstance control, RBBoolean TableControlData::*flag, RBBoolean value) {
    TableControlData* data = ControlData(control);
    data->*flag = value;
    // Runs for both values, as turning a switch off changes the palette just as turning it on
    // does.
    UpdateStdColors(data, true);
}

// Asks the host to redraw the whole control at once, unless drawing is locked.
void FullRefresh(TableControlData* data) {
    if (!data->LockDrawing)
        host::ControlRefresh(data->Control);
}
} // namespace

// The buffer holds this colour in RGB form, so getter and setter convert in opposite directions.
RBColor Grid_GetSelectedTextColor(REALcontrolInstance control, RBWord) {
    return RGBToInt(ControlData(control)->Offscreen->SelectedTextRGB);
}

void Grid_SetSelectedTextColor(REALcontrolInstance control, RBWord, RBColor value) {
    ControlData(control)->Offscreen->SelectedTextRGB = IntToRGB(value);
}

RBBoolean Grid_GetHasSelectedTextColor(REALcontrolInstance control, RBWord) {
    return ControlData(control)->Offscreen->HasSelectedTextColor;
}

// Sets the switch alone, with no palette update and no redraw; it takes effect when rows are next
// drawn.
void Grid_SetHasSelectedTextColor(REALcontrolInstance control, RBWord, RBBoolean value) {
    ControlData(control)->Offscreen->HasSelectedTextColor = value;
}

void Grid_SetSelectionColor(REALcontrolInstance control, RBWord, RBColor value) {
    StoreSwitchedColour(control, &TableControlData::SelectionColor, &TableControlData::HasSelectionColor,
                        value);
}

void Grid_SetGridLineColor(REALcontrolInstance control, RBWord, RBColor value) {
    StoreSwitchedColour(control, &TableControlData::GridLineColor, &TableControlData::HasCellGridLineColor,
                        value);
}

void Grid_SetOutOfBoundsGridLineColor(REALcontrolInstance control, RBWord, RBColor value) {
    StoreSwitchedColour(control, &TableControlData::OutOfBoundsGridLineColor,
                        &TableControlData::HasOutOfBoundsGridLineColor, value);
}

// Even and odd back colours share the one switch HasBackColor, so turning it on brings both into
// the palette.
void Grid_SetEvenBackColor(REALcontrolInstance control, RBWord, RBColor value) {
    StoreSwitchedColour(control, &TableControlData::EvenBackColor, &TableControlData::HasBackColor, value);
}

void Grid_SetOddBackColor(REALcontrolInstance control, RBWord, RBColor value) {
    StoreSwitchedColour(control, &TableControlData::OddBackColor, &TableControlData::HasBackColor, value);
}

void Grid_SetCellOddColor(REALcontrolInstance control, RBWord, RBColor value) {
    TableControlData* data = ControlData(control);
    data->CellOddColor = value;
    // The colour is kept twice, as the property's value and in the buffer's RGB form; both have to
    // change together.
    data->Offscreen->OddCellRGB = IntToRGB(value);
    // Goes through the refresh handler, which is RefreshNone while drawing is locked, so a locked
    // grid stays still.
    if (data->Matrix)
        RunRefresh(data);
}

void Grid_SetCellEvenColor(REALcontrolInstance control, RBWord, RBColor value) {
    TableControlData* data = ControlData(control);
    data->CellEvenColor = value;
    data->Offscreen->EvenCellRGB = IntToRGB(value);
    // Asks the host to invalidate the control instead of running the refresh handler, so this
    // setter does not depend on which handler is installed.
    host::InvalidateControl(control);
}

void Grid_SetHasHeaderBackColor(REALcontrolInstance control, RBWord, RBBoolean value) {
    StoreSwitch(control, &TableControlData::HasHeaderBackColor, value);
}

void Grid_SetHasSelectionColor(REALcontrolInstance control, RBWord, RBBoolean value) {
    StoreSwitch(control, &TableControlData::HasSelectionColor, value);
}

void Grid_SetHasBackColor(REALcontrolInstance control, RBWord, RBBoolean value) {
    StoreSwitch(control, &TableControlData::HasBackColor, value);
}

void Grid_SetHasCellGridLineColor(REALcontrolInstance control, RBWord, RBBoolean value) {
    StoreSwitch(control, &TableControlData::HasCellGridLineColor, value);
}

void Grid_SetHasOutOfBoundsGridLineColor(REALcontrolInstance control, RBWord, RBBoolean value) {
    StoreSwitch(control, &TableControlData::HasOutOfBoundsGridLineColor, value);
}

RBInteger Grid_GetCols(REALcontrolInstance control, RBWord) {
    const TableControlData* data = ControlData(control);
    return data->Matrix ? data->Matrix->ColumnCount() : data->Cols;
}

void Grid_SetCols(REALcontrolInstance control, RBWord, RBInteger value) {
    TableControlData* data = ControlData(control);
    // A grid keeps at least one column: 0 or a negative value becomes 1. The count is stored even
    // without a matrix, where the getter reads it back.
    data->Cols = std::max(value, 1);
    if (data->Matrix) {
        data->Matrix->MatrixSetCols(data->Cols, 0);
        // While DataWidth is 0 there is no width to share out yet; the first layout does the
        // distribution then.
        if (data->DataWidth != 0)
            RecalcColumnWidths(data);
    }
}

RBInteger Grid_GetRows(REALcontrolInstance control, RBWord) {
    const TableControlData* data = ControlData(control);
    return data->Matrix ? data->Matrix->rowCount : data->RowsValue;
}

// Stores nothing itself: a new row count is handed to Grid_ReQuery as a fresh query.
void Grid_SetRows(REALcontrolInstance control, RBWord, RBInteger value) {
    Grid_ReQuery(control, value, true);
}

void Grid_SetFreezeCols(REALcontrolInstance control, RBWord, RBInteger value) {
    TableControlData* data = ControlData(control);
    // Negative counts are ignored, and an unchanged one costs no redraw.
    if (value < 0 || value == data->FreezeCols)
        return;
    data->FreezeCols = value;
    host::InvalidateControl(control);
}

void Grid_SetHasHeader(REALcontrolInstance control, RBWord, RBBoolean value) {
    TableControlData* data = ControlData(control);
    data->HasHeader = value;
    data->Header.NeedsRedraw = true;
    // The header takes height from the client area and moves DataTop, so the layout has to run
    // again before the next drawing. The marks are set even under LockDrawing and wait for a later
    // paint.
    data->MetricsDirty = true;
    FullRefresh(data);
}

RBInteger Grid_GetDefaultRowHeight(REALcontrolInstance control, RBWord) {
    const TableControlData* data = ControlData(control);
    return data->Matrix ? data->Matrix->defaultRowHeight : data->DefaultRowHeightValue;
}

void Grid_SetDefaultRowHeight(REALcontrolInstance control, RBWord, RBInteger value) {
    TableControlData* data = ControlData(control);
    // Without a matrix the height is just remembered, and the getter returns it from the same
    // field.
    if (!data->Matrix) {
        data->DefaultRowHeightValue = value;
        return;
    }
    data->Matrix->defaultRowHeight = static_cast<int16_t>(value);
    // MaxRowHeight grows here but does not shrink. From 18, a value of 24 raises it to 24 and the
    // buffer to 25 high, one more than the row as in AdjustMetrics; a value of 12 leaves both
    // alone.
    if (value > data->Matrix->MaxRowHeight) {
        data->Matrix->MaxRowHeight = value;
        // Not while a pass draws with the buffer (a RequestRowData handler): the pass grows it.
        if (data->Offscreen->HasBuffer() && !data->Matrix->PassRunning())
            data->Offscreen->Resize(data->Offscreen->Width, value + 1);
    }
}

RBBoolean Grid_GetSelectEntireRow(REALcontrolInstance control, RBWord) {
    return ControlData(control)->SelectionModel->selectEntireRow;
}

void Grid_SetSelectEntireRow(REALcontrolInstance control, RBWord, RBBoolean value) {
    TableControlData* data = ControlData(control);
    // The mode is a matter of which class is installed, so a change builds a new model. The casts
    // give both branches of the conditional one common type, which two unrelated derived pointers
    // lack.
    ESelectionModel* model = value ? static_cast<ESelectionModel*>(new RegionSelectionModel())
                                   : static_cast<ESelectionModel*>(new EFlatSelectionModel());
    model->selectEntireRow = value;
    // The new model is complete before the old one is released, and the field then holds it
    // without a further reference being added.
    data->SelectionModel->RemoveReference();
    data->SelectionModel = model;
}

RBBoolean Grid_GetAreaSelection(REALcontrolInstance control, RBWord) {
    return ControlData(control)->SelectionModel->areaSelection;
}

void Grid_SetAreaSelection(REALcontrolInstance control, RBWord, RBBoolean value) {
    ControlData(control)->SelectionModel->areaSelection = value;
}

void Grid_SetLockDrawing(REALcontrolInstance control, RBWord, RBBoolean value) {
    TableControlData* data = ControlData(control);
    data->LockDrawing = value;
    if (value) {
        // Replacing the handler silences everything that goes through RunRefresh, with no test
        // needed at the callers.
        data->RefreshHandler = RefreshNone;
        return;
    }
    // The lock overwrote the handler, so the right one is worked out again: composited windows and
    // live scrolling go through the host, other grids draw directly.
    const bool composite = data->Offscreen->Composited || data->LiveScroll;
    data->RefreshHandler = composite ? RefreshComposite : RefreshMain;
    // The handler is in place by now, so a grid on a hidden panel draws normally once it is shown.
    if (!host::TabPanelVisible(control))
        return;
    // Catches up on what was held back during the lock, by the same route the chosen handler uses.
    if (composite)
        host::ControlRefresh(control);
    else
        PaintControlNow(data);
}

RBBoolean Grid_GetSortedBackwardsFlag(REALcontrolInstance control, RBWord) {
    const TableControlData* data = ControlData(control);
    // A grid without a matrix reports false, and the setter drops the value in that case.
    return data->Matrix && data->Matrix->sortedBackwards;
}

void Grid_SetSortedBackwardsFlag(REALcontrolInstance control, RBWord, RBBoolean value) {
    if (CMatrix* matrix = ControlData(control)->Matrix)
        matrix->sortedBackwards = value;
}

RBInteger Grid_GetSortIndicatorColumn(REALcontrolInstance control, RBWord) {
    const TableControlData* data = ControlData(control);
    return data->Matrix ? data->Matrix->sortIndicatorColumn : 0;
}

// Stores the column without a redraw or a range check; with no matrix the value is dropped and the
// getter gives 0.
void Grid_SetSortIndicatorColumn(REALcontrolInstance control, RBWord, RBInteger value) {
    if (CMatrix* matrix = ControlData(control)->Matrix)
        matrix->sortIndicatorColumn = value;
}

} // namespace grid
