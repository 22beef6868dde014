// Presses, drags, releases and the wheel: the scroll bars, the header buttons, cells that track
// a press, the selection by click and drag with auto-scroll, and double clicks.
#include "gridplugin/CCell.h"
#include "gridplugin/CMatrix.h"
#include "gridplugin/CompanionObjects.h"
#include "gridplugin/CRow.h"
#include "gridplugin/CScrollbar.h"
#include "gridplugin/ESelectionModel.h"
#include "gridplugin/EventRaise.h"
#include "gridplugin/GridControl.h"
#include "gridplugin/GridHitTest.h"
#include "gridplugin/GridInput.h"
#include "gridplugin/GridMethods.h"
#include "gridplugin/HostApi.h"
#include "gridplugin/RegionSelectionModel.h"
#include "gridplugin/ScrollBars.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace grid {

namespace gfx = platform::graphics;

namespace {

void Invalidate(TableControlData* data) {
    host::InvalidateControl(data->Control);
}

// For changes made by a press: it marks the control for redrawing, while the drag and the keyboard
// moves call the refresh routine directly.
void SelectionChangedBy(TableControlData* data, bool changed) {
    if (!changed)
        return;
    Invalidate(data);
    RaiseEvent(data, kSelectionChanged);
}

void AfterMouseDown(TableControlData* data, int32_t x, int32_t y, bool isHeader) {
    RaiseEvent<RBInteger, RBInteger, RBBoolean>(data, kAfterMouseDown, x, y, isHeader);
}

// Raises CellAction with a companion object on the cell, given back after the event.
void CellAction(TableControlData* data, CCell* cell, int32_t column, int32_t row, int32_t popUpX,
                int32_t popUpY) {
    // Without a handler no companion object is made at all.
    if (!HasHandler(data, kCellAction))
        return;
    REALobject object = NewCellObject(cell);
    RaiseEvent<REALobject, RBInteger, RBInteger, RBInteger, RBInteger>(data, kCellAction, object, column, row,
                                                                       popUpX, popUpY);
    host::UnlockObject(object);
}

// A press on a header button or the corner; false when it presses nothing.
bool PressHeader(TableControlData* data, int32_t column, bool contextual, int32_t lx, int32_t ly) {
    if (contextual || column == -1)
        return false;
    // The header counts its buttons from 0, so column 3 presses button 2; the corner has a code of
    // its own.
    int32_t pressed = column - 1;
    if (column == 0) {
        if (!data->CornerBtnEnabled)
            return false;
        pressed = kCornerButton;
    }
    // The button state is set before the refresh so that the refresh can show it, and the event
    // follows last.
    data->Header.PressedButton = pressed;
    data->Header.HotButton = pressed;
    data->Header.NeedsRedraw = true;
    Grid_AdvanchedRefresh(data);
    AfterMouseDown(data, lx, ly, true);
    return true;
}

// The second press of a double click on (column, row)?
bool CompletesDoubleClick(const TableControlData* data, int32_t column, int32_t row, uint32_t now) {
    // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 it
    // is 32. When entire rows are selected, the two presses may fall on different columns.
    return now - static_cast<uint32_t>(data->LastClickTime) < host::DoubleClickTime() &&
           data->LastClickRow == row &&
           (data->SelectionModel->selectEntireRow || data->LastClickColumn == column);
}

// What a press on a cell does to the selection (after the cell and the shift key had their
// say); false when the press ends here with false.
bool SelectByPress(TableControlData* data, int32_t column, int32_t row, int32_t modifiers, bool contextual) {
    ESelectionModel& model = *data->SelectionModel;
    // Holds for this press and the drag that follows; Grid_MouseUp clears it.
    model.toggleMode = (modifiers & kCommandKeyFlag) && model.areaSelection && !contextual;
    const bool selected =
        model.RowIsSelected(row) && (model.selectEntireRow || model.ColumnIsSelected(column));
    if (contextual && model.areaSelection) {
        // A menu acts on the whole selection that holds the cell.
        if (!selected)
            SelectionChangedBy(data, model.Select(column, row));
        return true;
    }
    if (!selected) {
        SelectionChangedBy(data, model.Select(column, row));
        return true;
    }
    // The cast relies on toggleMode having been set above only for an area selection. The false
    // answer makes PressCell stop, so that taking a row out neither counts as a click nor becomes
    // the anchor of a drag.
    if (model.toggleMode && model.selectEntireRow) {
        static_cast<RegionSelectionModel&>(model).Remove(row, row);
        model.toggleMode = false;
        Invalidate(data);
        RaiseEvent(data, kSelectionChanged);
        return false;
    }
    return true; // a press inside a selection does not shrink it
}

// The cell itself comes first, then the shift key, then the plain selection, and last the double
// click and the events. An early return at one stage skips all the later ones.
RBBoolean PressCell(TableControlData* data, int32_t column, int32_t row, int32_t modifiers, bool contextual,
                    int32_t lx, int32_t ly) {
    const Ref<CRow> cells = FetchRow(data, row);
    if (!cells)
        return false; // the owner closed the grid while giving the row
    CMatrix& matrix = *data->Matrix;
    // Holds the cell through the handlers that run below, which may reload or drop its row.
    const Ref<CCell> cell = Ref<CCell>::Share(matrix.CellOf(*cells, column - 1));
    int32_t left = 0, top = 0, width = 0, height = 0;
    CellBounds(data, column, row, &left, &top, &width, &height);
    // Kept for the whole press, so that drag and release measure against the same rectangle even
    // if the view scrolls meanwhile.
    data->TrackedCellLeft = left;
    data->TrackedCellTop = top;
    data->TrackedCellWidth = width;
    data->TrackedCellHeight = height;
    bool action = false;
    const bool taken =
        cell->MouseDown(lx - left, ly - top, width, height, &action, data->PopupMenuCellFullSensitivity);
    // A cell that takes the press without an immediate action gets the following drag and release,
    // and the selection stays as it is. With an action the selection is made first and CellAction
    // is raised at the end.
    if (taken && !action) {
        SetTrackedCell(data, cell.get());
        data->TrackedColumn = column;
        data->TrackedRow = row;
        Invalidate(data);
        return true;
    }
    ESelectionModel& model = *data->SelectionModel;
    // Returns before the last click is stored, so the anchor remains the cell of the earlier press
    // and later drags still start there.
    if ((modifiers & kShiftKeyFlag) && !contextual && model.areaSelection) {
        SelectionChangedBy(data, model.SelectTo(column, row));
        return true;
    }
    if (!SelectByPress(data, column, row, modifiers, contextual))
        return false;
    if (!contextual) {
        const uint32_t now = host::TickCount();
        // Has to be tested before the last column and row are overwritten below, or each press
        // would match itself.
        if (CompletesDoubleClick(data, column, row, now)) {
            // The column reported is the one clicked: on a selected row the model's current
            // column may still be that of an earlier press.
            RaiseEvent<RBInteger, RBInteger, RBInteger, RBInteger>(data, kCellDblClick, column,
                                                                   model.currentRow, lx, ly);
            CastOnEditEvent(data, column, model.currentRow, true);
            AfterMouseDown(data, lx, ly, false);
            return true;
        }
        data->LastClickTime = static_cast<int32_t>(now);
    }
    // Serves both as the first half of a double click and as the anchor from which DragSelection
    // selects.
    data->LastClickColumn = column;
    data->LastClickRow = row;
    if (!action) {
        AfterMouseDown(data, lx, ly, false);
        // A contextual press answers false here although it may have changed the selection.
        return !contextual;
    }
    int32_t mx = 0, my = 0;
    host::MouseScreenPosition(&mx, &my);
    // mx - lx is the control's left edge on the screen, which turns the cell's place into a screen
    // position just below it. With the mouse at 530, 400 on the screen and 30, 50 in the control,
    // a cell at 20, 40 of height 20 gives 520, 415.
    CellAction(data, cell.get(), column, row, left + mx - lx, top + height + my - ly + 5);
    return true;
}

// The row a drag selects to when the pointer is below the rows: two past the last row on screen.
int32_t RowBelowScreen(TableControlData* data) {
    // With VScrollValue 10 and 8 rows on screen this is row 20, or the last row if there are
    // fewer.
    return std::min(data->VScrollValue + Grid_RowsOnScreen(data->Control) + 2, data->Matrix->rowCount);
}

// Makes at most one step in each direction per drag event, and none while the pointer is inside
// the data area or the bar is at its end.
void AutoScroll(TableControlData* data, int32_t lx, int32_t ly) {
    const int32_t dataHeight = data->DataRect.bottom - data->DataRect.top;
    if (ly >= 0 && ly <= dataHeight && lx >= 0 && lx <= data->DataWidth)
        return;
    if (CScrollbar* bar = data->HorizontalBar) {
        if (lx > data->DataWidth && bar->GetValue() < bar->GetMax())
            ScrollOneRight(data);
        else if (lx < 0 && bar->GetValue() > bar->GetMin())
            ScrollOneLeft(data);
    }
    // Read from data only now, after the horizontal step, which may have run a handler.
    if (CScrollbar* bar = data->VerticalBar) {
        if (ly > dataHeight && bar->GetValue() < bar->GetMax())
            ScrollOneDown(data);
        else if (ly < 0 && bar->GetValue() > bar->GetMin())
            ScrollOneUp(data);
    }
}

void DragSelection(TableControlData* data, int32_t lx, int32_t ly) {
    // Starting values are needed because a hit on the square between the bars leaves both
    // untouched.
    int32_t column = 0, row = 0;
    if (CellFromPoint(data, lx, ly, &column, &row) == kHitBarCorner)
        row = data->Matrix->rowCount + 1; // the square between the bars lies below the rows
    else if (row <= 0)
        row = data->VScrollValue;
    // CellFromPoint gives the start of a cell span, but a drag needs the column really under the
    // pointer.
    column = ColumnAtX(data, lx);
    // Beyond the columns, the pointer counts as being on the first scrolled one at the left edge
    // and on the last one elsewhere.
    if (column == 0)
        column = lx <= 0 ? data->HScrollValue : data->Matrix->ColumnCount();
    AutoScroll(data, lx, ly);
    // Scrolling can run a handler that closes the grid, so the matrix is tested again.
    if (!data->Matrix)
        return;
    // Worked out after the scroll, so that the target row moves on with the view while the pointer
    // stays below.
    if (row > data->Matrix->rowCount)
        row = RowBelowScreen(data);
    ESelectionModel& model = *data->SelectionModel;
    // The test comes after the scrolling, so a drag still scrolls a grid whose model selects no
    // areas.
    if (!model.areaSelection)
        return;
    // Without a press on a cell there is no anchor, and no row to select to in an empty grid.
    if (data->LastClickRow < 1 || data->LastClickColumn < 1 || row < 1 || column < 1)
        return;
    // With entire rows, moving back over a row that is already selected leaves the selection as it
    // is.
    if (model.selectEntireRow && model.RowIsSelected(row))
        return;
    // The area is given anew from the anchor to the pointer each time, not added to the result of
    // the previous drag event.
    if (model.Select(data->LastClickColumn, data->LastClickRow, column, row)) {
        RaiseEvent(data, kSelectionChanged);
        RunRefresh(data);
    }
}

// While a bar tracks, drags and releases go to it alone; the cells, the header and the owner's
// events get nothing.
CScrollbar* TrackingBar(const TableControlData* data) {
    if (data->HorizontalBar && data->HorizontalBar->Tracking)
        return data->HorizontalBar;
    if (data->VerticalBar && data->VerticalBar->Tracking)
        return data->VerticalBar;
    return nullptr;
}

} // namespace

void SetTrackedCell(TableControlData* data, CCell* cell) {
    // The new reference is taken before the old one is released, so setting the same cell again
    // cannot free it in between. The field already holds the new value when the old cell goes.
    if (cell)
        cell->AddReference();
    if (CCell* old = std::exchange(data->TrackedCell, cell))
        old->RemoveReference();
}

void CastOnEditEvent(TableControlData* data, int32_t column, int32_t row, bool doubleClick) {
    if (!HasHandler(data, kOnEditCell))
        return;
    int32_t left = 0, top = 0, width = 0, height = 0;
    // The height reported is one less than the cell's, 19 for 20. A cell without bounds reports 0
    // instead of -1.
    const bool known = CellBounds(data, column, row, &left, &top, &width, &height);
    RaiseEvent<RBInteger, RBInteger, RBInteger, RBInteger, RBInteger, RBInteger, RBBoolean>(
        data, kOnEditCell, column, row, left, top, width, known ? height - 1 : 0, doubleClick);
}

// The owner is asked first and can cancel the rest; then the bars, the area below the rows, the
// header and the cells get their turn. The answer combines the handler's with what the part that
// was hit returns.
RBBoolean Grid_MouseDown(REALcontrolInstance control, int32_t x, int32_t y, int32_t modifiers) {
    if (!host::ControlEnabled(control))
        return false;
    TableControlData* data = ControlData(control);
    if (!data->Matrix || !data->SelectionModel)
        return false;
    if (data->GetFocusOnClick)
        host::SetControlFocus(control, true);
    // The cells and events use points local to the control, while the bars below take the window
    // point x, y as it came.
    const int32_t lx = x - data->Bounds.left;
    const int32_t ly = y - data->Bounds.top;
    const bool contextual = host::IsContextualClick();
    bool result = false;
    if (HasHandler(data, kMouseDown)) {
        // Cleared first, so that only this handler's own cancel counts.
        data->CancelEventAction = false;
        result = RaiseBooleanEvent<RBInteger, RBInteger, RBBoolean>(data, kMouseDown, lx, ly, contextual);
        if (data->CancelEventAction)
            return result;
    }
    for (CScrollbar* bar : {data->HorizontalBar, data->VerticalBar}) {
        if (!bar)
            continue;
        const Ref<CScrollbar> keep = Ref<CScrollbar>::Share(bar); // the loop may run a handler that closes
        // True whenever the bar goes on tracking the pointer; otherwise the handler's answer
        // stands.
        if (bar->HandleMouseDown({x, y}))
            return result || bar->Tracking;
    }
    // The owner's handler or one run by a bar may have closed the grid.
    if (!data->Matrix)
        return false;
    int32_t column = 0, row = 0;
    const int32_t hit = CellFromPoint(data, lx, ly, &column, &row);
    if (hit == kHitBarCorner)
        return result;
    // Row is 0 on the header and -1 outside the columns, so neither can match here, even in a grid
    // without rows, where the value tested is 1.
    if (row == data->Matrix->rowCount + 1) {
        AfterMouseDown(data, lx, ly, false);
        return result;
    }
    if (hit == kHitHeader)
        return PressHeader(data, column, contextual, lx, ly);
    if (column == 0)
        return result;
    return PressCell(data, column, row, modifiers, contextual, lx, ly);
}

// Whatever took the press keeps the drag: a tracking bar first, then a tracked cell. Only after
// these is the owner asked, and then the header or the selection follows.
void Grid_MouseDrag(REALcontrolInstance control, int32_t x, int32_t y) {
    TableControlData* data = ControlData(control);
    if (!data->Matrix)
        return;
    const int32_t lx = x - data->Bounds.left;
    const int32_t ly = y - data->Bounds.top;
    if (CScrollbar* bar = TrackingBar(data)) {
        bar->HandleMouseDrag({x, y});
        return;
    }
    if (CCell* cell = data->TrackedCell) {
        // Uses the rectangle stored at the press, not the cell's present place.
        if (cell->MouseDrag(lx - data->TrackedCellLeft, ly - data->TrackedCellTop, data->TrackedCellWidth,
                            data->TrackedCellHeight))
            Invalidate(data);
        return;
    }
    // A handler that answers true ends the drag here. The matrix is tested after the event, since
    // the handler may have closed the grid.
    if (RaiseBooleanEvent<RBInteger, RBInteger>(data, kMouseDrag, lx, ly) || !data->Matrix)
        return;
    if (GridHeader_WantsDrag(data->Header)) {
        // HScrollValue counts from 1, so it is passed less one as an index from 0.
        if (GridHeader_MouseDrag(data->Header, *data->Matrix, lx - 1, ly - 1, data->HScrollValue - 1,
                                 data->VerticalScrollbar, data->FreezeCols))
            Grid_AdvanchedRefresh(data);
        return;
    }
    DragSelection(data, lx, ly);
}

void Grid_MouseUp(REALcontrolInstance control, int32_t x, int32_t y) {
    TableControlData* data = ControlData(control);
    // Done before the returns below, so that the toggle of a press ends however the release is
    // handled.
    if (data->SelectionModel)
        data->SelectionModel->toggleMode = false;
    if (CScrollbar* bar = TrackingBar(data)) {
        bar->HandleMouseUp();
        return;
    }
    const int32_t lx = x - data->Bounds.left;
    const int32_t ly = y - data->Bounds.top;
    if (data->TrackedCell) {
        // A reference of its own is needed because ending the tracking drops the one held by data,
        // while the cell is still used for MouseUp and the event. Tracking ends before the handler
        // runs.
        const Ref<CCell> cell = Ref<CCell>::Share(data->TrackedCell);
        SetTrackedCell(data, nullptr);
        // The cell decides whether the release counts; if it does, CellAction is raised with no
        // pop-up position.
        if (cell->MouseUp(lx - data->TrackedCellLeft, ly - data->TrackedCellTop, data->TrackedCellWidth,
                          data->TrackedCellHeight)) {
            Invalidate(data);
            CellAction(data, cell.get(), data->TrackedColumn, data->TrackedRow, 0, 0);
        }
        return;
    }
    if (GridHeader_WantsDrag(data->Header)) {
        const int32_t button = GridHeader_MouseUp(data->Header);
        if (button != kNoHeaderButton)
            Grid_AdvanchedRefresh(data);
        // Buttons count from 0 and the event's columns from 1, so button 2 reports column 3. The
        // general mouse-up event still follows after a header click.
        if (button >= 0)
            RaiseEvent<RBInteger>(data, kColumnHeaderClick, button + 1);
        else if (button == kCornerButton)
            RaiseEvent(data, kCornerBtnClick);
    }
    RaiseEvent<RBInteger, RBInteger>(data, kMouseUp, lx, ly);
}

RBBoolean Grid_MouseWheel(REALcontrolInstance control, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
    TableControlData* data = ControlData(control);
    if (RaiseBooleanEvent<RBInteger, RBInteger, RBInteger, RBInteger>(data, kMouseWheel, x, y, deltaX,
                                                                      deltaY))
        return true;
    // Each step redraws through the refresh routine, which draws into the control's own graphics.
    if (deltaY != 0 && data->VerticalBar && data->VerticalBar->GetMax() > 1) {
        // One step for each unit of the delta: 3 scrolls down three rows, -3 up three. A bar whose
        // maximum is 1 has nowhere to go and is left out above.
        for (int32_t i = 0; i < std::abs(deltaY); ++i)
            deltaY > 0 ? ScrollOneDown(data) : ScrollOneUp(data);
    }
    if (deltaX != 0 && data->HorizontalBar && data->HorizontalBar->GetMax() > 1) {
        for (int32_t i = 0; i < std::abs(deltaX); ++i)
            deltaX > 0 ? ScrollOneRight(data) : ScrollOneLeft(data);
    }
    // The wheel counts as handled even when nothing could scroll.
    return true;
}

void Grid_MouseMoved(REALcontrolInstance control, int32_t x, int32_t y) {
    RaiseEvent<RBInteger, RBInteger>(ControlData(control), kMouseMove, x, y);
}

void Grid_MouseExit(REALcontrolInstance control) {
    RaiseEvent(ControlData(control), kMouseExit);
}

void Grid_EditCell(REALcontrolInstance control, RBInteger column, RBInteger row) {
    TableControlData* data = ControlData(control);
    if (!data->Matrix || !data->SelectionModel || column < 1 || column > data->Matrix->ColumnCount() ||
        row < 1 || row > data->Matrix->rowCount)
        return;
    // The selection is drawn and announced only if it changed, but the edit event follows in
    // either case, so editing the current cell again works.
    if (data->SelectionModel->Select(column, row)) {
        RunRefresh(data);
        RaiseEvent(data, kSelectionChanged);
    }
    CastOnEditEvent(data, column, row, false);
}

} // namespace grid
