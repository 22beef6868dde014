/*
 * Answers the calls made on a grid from outside: each function gets from the control instance to
 * its TableControlData, checks what it needs and passes the work to the matrix, the selection
 * model, the hit testing or the shared selection moves. Without a matrix they mostly answer
 * nullptr, 0 or false, or do nothing. Columns and rows count from 1 for the caller, while the
 * matrix takes columns from 0. Rows come through FetchRow, which may run the owner's code, so its
 * result is tested before the matrix is used again, and a Ref holds the row while its cell is in
 * use.
 */
#include "gridplugin/GridMethods.h"

#include "gridplugin/CMatrix.h"
#include "gridplugin/CompanionObjects.h"
#include "gridplugin/CScrollbar.h"
#include "gridplugin/ESelectionModel.h"
#include "gridplugin/GridControl.h"
#include "gridplugin/GridHitTest.h"
#include "gridplugin/GridInput.h"
#include "gridplugin/HostApi.h"

#include <algorithm>

namespace grid {

namespace {
// Can be nullptr, which the callers test before any use.
CMatrix* MatrixOf(REALcontrolInstance control) {
    return ControlData(control)->Matrix;
}

// The cell of column x, row y (both from 1), fetching the row; nullptr out of range or when
// the owner closed the grid while giving the row.
CCell* CellAt(TableControlData* data, RBInteger x, RBInteger y, Ref<CRow>& row) {
    if (!data->Matrix || x < 1 || y < 1 || y > data->Matrix->rowCount)
        return nullptr;
    // The caller owns the Ref, because the returned cell is a plain pointer that needs its row to
    // stay alive after this function returns.
    row = FetchRow(data, y);
    return row ? data->Matrix->CellOf(*row, x - 1) : nullptr;
}
} // namespace

REALobject Grid_Cell(REALcontrolInstance control, RBInteger x, RBInteger y) {
    // Declared here so that the row lives until the companion object has been made.
    Ref<CRow> row;
    return NewCellObject(CellAt(ControlData(control), x, y, row));
}

REALobject Grid_Row(REALcontrolInstance control, RBInteger y) {
    TableControlData* data = ControlData(control);
    if (!data->Matrix || y < 1 || y > data->Matrix->rowCount)
        return nullptr;
    const Ref<CRow> row = FetchRow(data, y);
    // The matrix is read from data again rather than kept from before the fetch, in which the
    // owner may have closed the grid.
    return row ? NewRowObject(row.get(), data->Matrix) : nullptr;
}

REALobject Grid_Column(REALcontrolInstance control, RBInteger x) {
    CMatrix* matrix = MatrixOf(control);
    if (!matrix || x < 1 || x > matrix->ColumnCount())
        return nullptr;
    return NewColumnObject(matrix->ColumnAt(x - 1));
}

REALstring Grid_CellText(REALcontrolInstance control, RBInteger x, RBInteger y) {
    Ref<CRow> row;
    CCell* cell = CellAt(ControlData(control), x, y, row);
    if (!cell)
        return nullptr;
    // The caller receives a reference of its own, so the cell's text survives when the caller
    // gives it back.
    host::LockString(cell->text);
    return cell->text;
}

void Grid_InsertCol(REALcontrolInstance control, RBInteger where, REALstring label) {
    // The position is not checked here; the matrix receives it counted from 0, so 1 becomes index
    // 0.
    if (CMatrix* matrix = MatrixOf(control))
        matrix->MatrixInsertCol(where - 1, label);
}

void Grid_RemoveCol(REALcontrolInstance control, RBInteger where) {
    if (CMatrix* matrix = MatrixOf(control))
        matrix->MatrixRemoveCol(where - 1);
}

void Grid_CellFromPoint(REALcontrolInstance control, RBInteger x, RBInteger y, RBInteger* cellX,
                        RBInteger* cellY) {
    // The bars are tested first and in window coordinates, so the control's origin is added: x 5
    // in a control at 100 tests 105. A bar sets only cellX and leaves cellY as the caller had it.
    // The hit result of the inner call is dropped.
    TableControlData* data = ControlData(control);
    const platform::graphics::Point window{x + data->Bounds.left, y + data->Bounds.top};
    if (data->VerticalBar && data->VerticalBar->HitTest(window)) {
        *cellX = -2;
        return;
    }
    if (data->HorizontalBar && data->HorizontalBar->HitTest(window)) {
        *cellX = -1;
        return;
    }
    CellFromPoint(data, x, y, cellX, cellY);
}

void Grid_CellFromPoint2(REALcontrolInstance control, RBInteger x, RBInteger y, RBInteger* cellX,
                         RBInteger* cellY, RBBoolean* action) {
    Grid_CellFromPoint(control, x, y, cellX, cellY);
    TableControlData* data = ControlData(control);
    CMatrix* matrix = data->Matrix;
    // Stops bars, headers, the area outside the columns and the row count + 1 below the last row,
    // none of which has a cell to ask.
    if (!matrix || *cellX < 1 || *cellX > matrix->ColumnCount() || *cellY < 1 || *cellY > matrix->rowCount) {
        *action = false;
        return;
    }
    int32_t left = 0, top = 0, width = 0, height = 0;
    // The bounds turn the point into one relative to the cell: with left 120, x 130 becomes 10.
    CellBounds(data, *cellX, *cellY, &left, &top, &width, &height);
    Ref<CRow> row;
    const CCell* cell = CellAt(data, *cellX, *cellY, row);
    *action = cell && cell->GetEnabled() && cell->HitTest(x - left, y - top, width, height);
}

void Grid_CellBounds(REALcontrolInstance control, RBInteger x, RBInteger y, RBInteger* left, RBInteger* top,
                     RBInteger* width, RBInteger* height) {
    // The result is dropped, so for a cell without bounds the caller's variables keep their
    // values.
    CellBounds(ControlData(control), x, y, left, top, width, height);
}

void Grid_MoveSelectionRight(REALcontrolInstance control) {
    MoveSelectionRight(ControlData(control));
}
void Grid_MoveSelectionLeft(REALcontrolInstance control) {
    MoveSelectionLeft(ControlData(control));
}
void Grid_MoveSelectionUp(REALcontrolInstance control) {
    // False stands for no shift key: a selection of several is collapsed, not extended.
    InternalMoveSelectionUp(ControlData(control), false);
}
void Grid_MoveSelectionDown(REALcontrolInstance control) {
    InternalMoveSelectionDown(ControlData(control), false);
}

void Grid_DrawCell(REALcontrolInstance control, RBInteger, RBInteger) {
    // The column and row are ignored; the whole control is marked for redrawing.
    host::InvalidateControl(control);
}

REALobject Grid_GetDefaultCell(REALcontrolInstance control) {
    CMatrix* matrix = MatrixOf(control);
    return matrix ? NewCellObject(matrix->defaultCell.get()) : nullptr;
}

REALobject Grid_GetDefaultStyle(REALcontrolInstance control) {
    CMatrix* matrix = MatrixOf(control);
    return matrix ? NewStyleObject(matrix->defaultStyle.get()) : nullptr;
}

REALobject Grid_GetHeaderDefaultStyle(REALcontrolInstance control) {
    CMatrix* matrix = MatrixOf(control);
    return matrix ? NewStyleObject(matrix->headerStyle.get()) : nullptr;
}

void Grid_MakeRowStatic(REALcontrolInstance control, RBInteger row) {
    TableControlData* data = ControlData(control);
    // CanPin is asked before the fetch, so the owner is not made to supply a row that could not be
    // pinned anyway.
    if (!data->Matrix || !data->Matrix->CanPin(row))
        return;
    if (const Ref<CRow> fetched = FetchRow(data, row))
        data->Matrix->PinRow(row, fetched);
}

void Grid_MakeRowDynamic(REALcontrolInstance control, RBInteger row) {
    if (CMatrix* matrix = MatrixOf(control))
        matrix->MakeRowDynamic(row);
}

void Grid_InvalidateRow(REALcontrolInstance control, RBInteger row) {
    if (CMatrix* matrix = MatrixOf(control))
        matrix->InvalidateRow(row);
}

RBBoolean Grid_RowIsStatic(REALcontrolInstance control, RBInteger row) {
    CMatrix* matrix = MatrixOf(control);
    return matrix && matrix->RowIsStatic(row);
}

REALobject Grid_GetStaticRows(REALcontrolInstance control) {
    CMatrix* matrix = MatrixOf(control);
    return matrix ? NewIndexObject(matrix->StaticRows()) : nullptr;
}

void Grid_ReQuery(REALcontrolInstance control, RBInteger rowCount, RBBoolean clearStaticCache) {
    TableControlData* data = ControlData(control);
    if (data->Matrix)
        data->Matrix->MatrixSetRows(rowCount, clearStaticCache);
    // Stored even without a matrix, so the count is not lost when the call comes early.
    data->RowsValue = rowCount;
    ResetSelectionVariables(data);
    // The bars follow the scroll values back to the top, so that the next step starts there.
    if (data->VerticalBar)
        data->VerticalBar->SetValue(1);
    if (data->HorizontalBar)
        data->HorizontalBar->SetValue(1);
}

// Counts the rows that fit above the horizontal bar, taking the default height for each of them.
// With DataTop 20, a data height of 100, no bar and rows of 30, y runs 50, 80, 110, 140 and the
// answer is 3: a row that reaches or crosses the limit is not counted. The count also ends at the
// last row.
RBInteger Grid_RowsOnScreen(REALcontrolInstance control) {
    const TableControlData* data = ControlData(control);
    const CMatrix* matrix = data->Matrix;
    if (!matrix || matrix->rowCount == 0)
        return 0;
    const int32_t limit = data->DataTop + (data->DataRect.bottom - data->DataRect.top) -
                          (data->HorizontalScrollbar ? kScrollbarWidth : 0);
    const int32_t step = std::max<int32_t>(matrix->defaultRowHeight, 1); // height 0 would never end
    int32_t y = data->DataTop;
    int32_t r = data->VScrollValue;
    while (y < limit && r <= matrix->rowCount) {
        y += step;
        if (y < limit)
            ++r;
    }
    return r - data->VScrollValue;
}

RBInteger Grid_GetMeasure(REALcontrolInstance control, RBInteger part) {
    const TableControlData* data = ControlData(control);
    // The codes are fixed by the callers' use of them: 1 is the height and 2 the width of the
    // client area. A header that is not shown measures 0, as does an unknown code.
    switch (part) {
    case 0:
        return data->HasHeader ? kHeaderHeight : 0;
    case 1:
        return data->ClientHeight;
    case 2:
        return data->ClientWidth;
    case 10:
        return kScrollbarWidth;
    default:
        return 0;
    }
}

REALobject Grid_Selection(REALcontrolInstance control) {
    return NewSelectionObject(control, ControlData(control)->SelectionModel);
}

} // namespace grid
