/*
 * Keeps the selection as one rectangle with inclusive bounds, where a start row of 0 means nothing
 * is selected. Select writes the rectangle and the current cell; SelectTo builds on it but puts
 * the current cell back, so repeated extensions turn on the same anchor. The trim and shift
 * methods adjust the rectangle to a changed number of rows.
 */
#include "gridplugin/EFlatSelectionModel.h"

#include <algorithm>

namespace grid {

bool EFlatSelectionModel::ColumnIsSelected(int32_t column) const {
    return selectEntireRow || (columnStart <= column && column <= columnFinish);
}

// The current cell is left as it was, so a later SelectTo still starts from it.
void EFlatSelectionModel::ClearSelection() {
    rowStart = columnStart = rowFinish = columnFinish = 0;
}

bool EFlatSelectionModel::Select(int32_t c1, int32_t r1, int32_t c2, int32_t r2) {
    // The columns carry no meaning in this mode, so fixing them at 1 keeps a mere change of column
    // from counting as a change.
    if (selectEntireRow)
        c1 = c2 = 1;
    if (areaSelection) {
        // The corners may come in any order: columns 4 and 2 with rows 7 and 3 are stored as
        // columns 2 to 4 and rows 3 to 7, with column 2, row 3 as the current cell.
        const int32_t newColumnStart = std::min(c1, c2), newColumnFinish = std::max(c1, c2);
        const int32_t newRowStart = std::min(r1, r2), newRowFinish = std::max(r1, r2);
        const bool changed = newColumnStart != columnStart || newColumnFinish != columnFinish ||
                             newRowStart != rowStart || newRowFinish != rowFinish;
        columnStart = newColumnStart;
        columnFinish = newColumnFinish;
        rowStart = newRowStart;
        rowFinish = newRowFinish;
        currentColumn = c2;
        currentRow = r2;
        return changed;
    }
    const bool changed = c1 != columnStart || r1 != rowStart;
    columnStart = columnFinish = c1;
    rowStart = rowFinish = r1;
    currentColumn = c1;
    currentRow = r1;
    return changed;
}

bool EFlatSelectionModel::SelectTo(int32_t column, int32_t row) {
    const int32_t savedColumn = currentColumn, savedRow = currentRow;
    // With area selection and row 5 current, extending to row 8 selects 5 to 8, and then extending
    // to row 3 selects 3 to 5.
    const int32_t anchorColumn = currentColumn != 0 ? currentColumn : columnStart;
    const int32_t anchorRow = currentRow != 0 ? currentRow : rowStart;
    const bool changed = Select(anchorColumn, anchorRow, column, row);
    currentColumn = savedColumn;
    currentRow = savedRow;
    return changed;
}

int32_t EFlatSelectionModel::Count() const {
    if (rowStart == 0)
        return 0;
    if (!areaSelection)
        return 1;
    return rowFinish - rowStart + 1;
}

// The index counts from 1: with rows 3 to 7 selected, index 2 gives row 4, and index 6 gives 0.
int32_t EFlatSelectionModel::GetSelectedItem(int32_t index) const {
    if (index < 1 || index > Count())
        return 0;
    return rowStart + index - 1;
}

// With rows 3 to 7 selected, 5 remaining rows cut the selection to 3 to 5, while 2 remaining rows
// empty it.
bool EFlatSelectionModel::TrimSelectionToRows(int32_t rowCount) {
    if (rowStart > rowCount) {
        rowStart = rowFinish = 0;
        currentRow = currentColumn = 0;
        return true;
    }
    if (rowCount >= rowFinish)
        return false;
    rowFinish = rowCount;
    currentRow = rowCount;
    return true;
}

// Makes room for a row added after the given one. Rows 3 to 5 become 4 to 6 for row 2, stretch to
// 3 to 6 for row 4, and stay as they are for row 5.
bool EFlatSelectionModel::ShiftSelectionRowsDown(int32_t row) {
    if (rowStart > row) {
        ++rowStart;
        ++rowFinish;
        ++currentRow;
        return true;
    }
    if (row >= rowFinish)
        return false;
    ++rowFinish;
    if (row < currentRow)
        ++currentRow;
    return true;
}

} // namespace grid
