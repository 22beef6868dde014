#include "gridplugin/GridMethods.h"

#include "gridplugin/CMatrix.h"
#include "gridplugin/CompanionObjects.h"
#include "gridplugin/ESelectionModel.h"
#include "gridplugin/GridControl.h"
#include "gridplugin/HostApi.h"

#include <algorithm>

namespace grid {

namespace {
CMatrix* MatrixOf(REALcontrolInstance control) {
    return ControlData(control)->Matrix;
}

// The cell of column x, row y (both from 1), fetching the row; nullptr out of range.
CCell* CellAt(CMatrix* matrix, RBInteger x, RBInteger y, Ref<CRow>& row) {
    if (!matrix || x < 1 || y < 1 || y > matrix->rowCount)
        return nullptr;
    row = matrix->MatrixRequestData(y);
    return matrix->CellOf(*row, x - 1);
}
} // namespace

REALobject Grid_Cell(REALcontrolInstance control, RBInteger x, RBInteger y) {
    Ref<CRow> row;
    return NewCellObject(CellAt(MatrixOf(control), x, y, row));
}

REALobject Grid_Row(REALcontrolInstance control, RBInteger y) {
    CMatrix* matrix = MatrixOf(control);
    if (!matrix || y < 1 || y > matrix->rowCount)
        return nullptr;
    Ref<CRow> row = matrix->MatrixRequestData(y);
    // The handler of that request may have closed the grid; the row still answers.
    return NewRowObject(row.get(), matrix == MatrixOf(control) ? matrix : nullptr);
}

REALobject Grid_Column(REALcontrolInstance control, RBInteger x) {
    CMatrix* matrix = MatrixOf(control);
    if (!matrix || x < 1 || x > matrix->ColumnCount())
        return nullptr;
    return NewColumnObject(matrix->ColumnAt(x - 1));
}

REALstring Grid_CellText(REALcontrolInstance control, RBInteger x, RBInteger y) {
    Ref<CRow> row;
    CCell* cell = CellAt(MatrixOf(control), x, y, row);
    if (!cell)
        return nullptr;
    host::LockString(cell->text);
    return cell->text;
}

void Grid_InsertCol(REALcontrolInstance control, RBInteger where, REALstring label) {
    if (CMatrix* matrix = MatrixOf(control))
        matrix->MatrixInsertCol(where - 1, label);
}

void Grid_RemoveCol(REALcontrolInstance control, RBInteger where) {
    if (CMatrix* matrix = MatrixOf(control))
        matrix->MatrixRemoveCol(where - 1);
}

// Editing, hit testing, cell bounds and the selection moves belong to the input and
// layout code; until it lands they leave their arguments as they are.
void Grid_EditCell(REALcontrolInstance, RBInteger, RBInteger) {}
void Grid_CellFromPoint(REALcontrolInstance, RBInteger, RBInteger, RBInteger*, RBInteger*) {}
void Grid_CellFromPoint2(REALcontrolInstance, RBInteger, RBInteger, RBInteger*, RBInteger*, RBBoolean*) {}
void Grid_CellBounds(REALcontrolInstance, RBInteger, RBInteger, RBInteger*, RBInteger*, RBInteger*,
                     RBInteger*) {}
void Grid_MoveSelectionRight(REALcontrolInstance) {}
void Grid_MoveSelectionLeft(REALcontrolInstance) {}
void Grid_MoveSelectionUp(REALcontrolInstance) {}
void Grid_MoveSelectionDown(REALcontrolInstance) {}

void Grid_DrawCell(REALcontrolInstance control, RBInteger, RBInteger) {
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
    if (CMatrix* matrix = MatrixOf(control))
        matrix->MakeRowStatic(row);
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
    data->RowsValue = rowCount;
    ResetSelectionVariables(data);
    // The scroll bars, once the scrolling code makes them, are set back to 1 here too.
}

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
