// The arrow keys and the selection moves they make.
#include "gridplugin/CColumn.h"
#include "gridplugin/CMatrix.h"
#include "gridplugin/CRow.h"
#include "gridplugin/CScrollbar.h"
#include "gridplugin/ESelectionModel.h"
#include "gridplugin/EventRaise.h"
#include "gridplugin/GridControl.h"
#include "gridplugin/GridInput.h"
#include "gridplugin/HostApi.h"
#include "gridplugin/ScrollBars.h"

namespace grid {

namespace {

// Grid_KeyDown compares these with keyCode, not with charCode.
constexpr int32_t kLeftArrow = 123, kRightArrow = 124, kDownArrow = 125, kUpArrow = 126;

// Moves need laid-out rows and bars, and a current cell to start from.
bool CanMove(const TableControlData* data) {
    // The scroll values and the bars are read without further checks by the moves, so each of them
    // starts with this test. The comparisons with 0 also keep out a selection that was reset.
    const ESelectionModel* model = data->SelectionModel;
    return data->Matrix && data->ControlCreatedRaised && data->VerticalBar && data->HorizontalBar && model &&
           model->currentRow > 0 && model->currentColumn > 0;
}

// Columns count from 1 here and from 0 in the matrix. The caller keeps column within 1 and the
// column count.
int32_t ColumnWidth(const TableControlData* data, int32_t column) {
    return data->Matrix->ColumnAt(column - 1)->width;
}

// A step that scrolled has redrawn; otherwise the new selection is drawn here.
void Finish(TableControlData* data, bool decidedToScroll, bool scrolled, bool changed) {
    // When a scroll was wanted but did not redraw, the refresh runs even if the selection stayed
    // the same, because the scroll value may have moved.
    if (decidedToScroll ? !scrolled : changed)
        RunRefresh(data);
    // The event comes after the drawing, and the moves do nothing more with the data once it has
    // been raised.
    if (changed)
        RaiseEvent(data, kSelectionChanged);
}

// A hidden horizontal bar moves without redrawing, so such a step counts as not scrolled.
bool StepHorizontally(TableControlData* data, bool (*step)(TableControlData*)) {
    // The step has to be the left operand: it must run even when the bar is hidden, and only its
    // result is then turned to false.
    return step(data) && data->HorizontalScrollbar;
}

} // namespace

void MoveSelectionLeft(TableControlData* data) {
    if (!CanMove(data))
        return;
    ESelectionModel& model = *data->SelectionModel;
    const CMatrix& matrix = *data->Matrix;
    // The current cell can lie outside a matrix that has become smaller, and a selection of entire
    // rows has no column to move.
    if (model.currentRow > matrix.rowCount || model.currentColumn > matrix.ColumnCount() ||
        model.selectEntireRow)
        return;
    // Hidden columns, those of width 0 or less, are passed over. From column 4 with columns 2 and
    // 3 hidden, the search ends at 1; when no shown column is left, the selection stays.
    int32_t column = model.currentColumn - 1;
    while (column >= 1 && ColumnWidth(data, column) <= 0)
        --column;
    if (column < 1)
        return;
    const bool changed = model.Select(column, model.currentRow);
    const bool scroll = column < data->HScrollValue;
    Finish(data, scroll, scroll && StepHorizontally(data, ScrollOneLeft), changed);
}

void MoveSelectionRight(TableControlData* data) {
    if (!CanMove(data))
        return;
    ESelectionModel& model = *data->SelectionModel;
    CMatrix& matrix = *data->Matrix;
    const int32_t count = matrix.ColumnCount();
    if (model.currentRow > matrix.rowCount || model.selectEntireRow || model.currentColumn >= count)
        return;
    // The reference keeps the row alive while its cells are examined below.
    const Ref<CRow> row = FetchRow(data, model.currentRow);
    if (!row)
        return; // the owner closed the grid while giving the row
    int32_t column = model.currentColumn + 1;
    // A cell with columnSpan 0 is no place to stop, so it is skipped like a hidden column. The
    // test against count comes first because the other two index the matrix with column - 1.
    while (column <= count &&
           (ColumnWidth(data, column) <= 0 || matrix.CellOf(*row, column - 1)->columnSpan == 0))
        ++column;
    if (column > count)
        return;
    const bool changed = model.Select(column, model.currentRow);
    int32_t widths = 0;
    // Adds up the widths from the first scrolled column to the new one. With a DataWidth of 250,
    // HScrollValue 2 and columns 100 wide, column 3 needs 200 and stays, column 4 needs 300 and
    // scrolls.
    for (int32_t c = std::max(data->HScrollValue, 1); c <= column; ++c)
        widths += ColumnWidth(data, c);
    // A column wider than the whole data area is not scrolled once it is the first one, or the
    // step would push it out of view.
    const bool scroll = widths > data->DataWidth && data->HScrollValue < column;
    Finish(data, scroll, scroll && StepHorizontally(data, ScrollOneRight), changed);
}

void InternalMoveSelectionUp(TableControlData* data, bool extend) {
    if (!CanMove(data))
        return;
    ESelectionModel& model = *data->SelectionModel;
    const CMatrix& matrix = *data->Matrix;
    // An extending move starts from the edge of the area, not from the current cell: with rows 4
    // to 6 selected, row becomes 3 and the area below becomes 3 to 6. A plain move on a selection
    // of two or more first collapses it onto its top row.
    const int32_t row = (extend && model.areaSelection ? model.SelectedRowStart() : model.currentRow) - 1;
    if (model.currentColumn > matrix.ColumnCount() || row < 1 || row > matrix.rowCount)
        return;
    bool changed;
    if (extend && model.areaSelection)
        changed = model.Add(model.SelectedColumnStart(), row, model.SelectedColumnFinish(),
                            model.SelectedRowFinish());
    else if (!extend && model.areaSelection && model.Count() >= 2)
        changed = model.Select(model.currentColumn, model.SelectedRowStart());
    else
        changed = model.Select(model.currentColumn, row);
    const bool scroll = row < data->VScrollValue;
    Finish(data, scroll, scroll && ScrollOneUp(data), changed);
}

void InternalMoveSelectionDown(TableControlData* data, bool extend) {
    if (!CanMove(data))
        return;
    ESelectionModel& model = *data->SelectionModel;
    const CMatrix& matrix = *data->Matrix;
    const int32_t row = (extend && model.areaSelection ? model.SelectedRowFinish() : model.currentRow) + 1;
    if (model.currentColumn > matrix.ColumnCount())
        return;
    // Below the last row the selection stays, but the view may still move one step until the bar
    // reaches its maximum. VScrollValue is read back from the bar, so that both agree before the
    // refresh.
    if (row > matrix.rowCount) {
        CScrollbar& bar = *data->VerticalBar;
        if (bar.GetValue() < bar.GetMax()) {
            bar.SetValue(bar.GetValue() + 1);
            data->VScrollValue = bar.GetValue();
            RunRefresh(data);
            RaiseEvent(data, kOnVScoll);
        }
        return;
    }
    bool changed;
    if (extend && model.areaSelection) {
        const int32_t first = model.SelectedRowStart() > 1 ? model.SelectedRowStart() : 1;
        changed = model.Add(model.SelectedColumnStart(), first, model.SelectedColumnFinish(), row);
    } else if (!extend && model.areaSelection && model.Count() >= 2) {
        changed = model.Select(model.currentColumn, model.SelectedRowFinish());
    } else {
        changed = model.Select(model.currentColumn, row);
    }
    // With VScrollValue 10 and VisibleRowCount 8 the limit is 16: row 16 does not scroll, row 17
    // does.
    const bool scroll = row > data->VScrollValue + data->VisibleRowCount - 2;
    Finish(data, scroll, scroll && ScrollOneDown(data), changed);
}

RBBoolean Grid_KeyDown(REALcontrolInstance control, int32_t charCode, int32_t keyCode, int32_t modifiers) {
    if (!host::ControlEnabled(control))
        return false;
    TableControlData* data = ControlData(control);
    bool result = false;
    if (HasHandler(data, kKeyDown)) {
        // Cleared before each event, so that a cancel from an earlier one cannot suppress this
        // key.
        data->CancelEventAction = false;
        result =
            RaiseBooleanEvent<RBInteger, RBInteger, RBInteger>(data, kKeyDown, charCode, keyCode, modifiers);
        if (data->CancelEventAction)
            return result;
    }
    // Read after the handler has run, since that may have changed the selection.
    const ESelectionModel* model = data->SelectionModel;
    if (!model || model->currentColumn == 0 || model->currentRow == 0)
        return result;
    const bool extend = (modifiers & kShiftKeyFlag) != 0;
    switch (keyCode) {
    // The arrow keys answer true even when the move finds nowhere to go, whatever the handler
    // returned. Shift matters only for up and down.
    case kLeftArrow:
        MoveSelectionLeft(data);
        return true;
    case kRightArrow:
        MoveSelectionRight(data);
        return true;
    case kDownArrow:
        InternalMoveSelectionDown(data, extend);
        return true;
    case kUpArrow:
        InternalMoveSelectionUp(data, extend);
        return true;
    default:
        return result;
    }
}

} // namespace grid
