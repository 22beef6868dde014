/*
 * Translates between positions in the control and cells, in both directions. Columns count from 1
 * and row 0 is the header; rows all have the default height, so a row is found by stepping down
 * from the first one scrolled into view. Both directions walk ShownColumns, which covers the
 * frozen and the scrolled columns. Reading a cell's span may ask the owner for the row, and the
 * owner may close the grid meanwhile, so the row store must not be used afterwards without a
 * check.
 */
#include "gridplugin/GridHitTest.h"

#include "gridplugin/CColumn.h"
#include "gridplugin/CMatrix.h"
#include "gridplugin/CRow.h"
#include "gridplugin/GridControl.h"
#include "gridplugin/GridHeaderData.h"
#include "gridplugin/ShownColumns.h"

#include <algorithm>

namespace grid {

namespace {

int32_t RowStep(const CMatrix& matrix) {
    return std::max<int32_t>(matrix.defaultRowHeight, 1); // a height of 0 would never advance
}

int32_t DataHeight(const TableControlData* data) {
    return data->DataRect.bottom - data->DataRect.top;
}

ShownColumns ShownColumnsOf(const TableControlData* data) {
    return ShownColumns(*data->Matrix, data->FreezeCols, data->HScrollValue);
}

constexpr int32_t kStoreGone = -1;

// The column span of a cell; kStoreGone when the owner closed the grid while giving the row.
int32_t SpanOf(TableControlData* data, int32_t column, int32_t row) {
    // The Ref holds the row while its cell is read. Matrix is taken from data again after the
    // fetch, not from a pointer saved earlier.
    const Ref<CRow> cells = FetchRow(data, row);
    if (!cells)
        return kStoreGone;
    return data->Matrix->CellOf(*cells, column - 1)->columnSpan;
}

} // namespace

int32_t ColumnAtX(const TableControlData* data, int32_t x) {
    if (!data->Matrix || x <= 0)
        return 0;
    for (const ShownColumn& shown : ShownColumnsOf(data)) {
        // The left edge is exclusive and the right inclusive: a column at 0 with width 50 takes x
        // from 1 to 50, and its neighbour starts at 51.
        if (x > shown.left && x <= shown.left + shown.width)
            return shown.column;
    }
    return 0;
}

int32_t CellFromPoint(TableControlData* data, int32_t x, int32_t y, int32_t* column, int32_t* row) {
    const REALrect& b = data->Bounds;
    // Only with both bars is there a corner square that belongs to neither.
    if (data->HorizontalScrollbar && data->VerticalScrollbar && x > b.right - b.left - kScrollbarWidth &&
        y > b.bottom - b.top - kScrollbarWidth)
        return kHitBarCorner;
    if (!data->Matrix)
        return kHitBarCorner;
    CMatrix& matrix = *data->Matrix;
    *column = ColumnAtX(data, x);
    *row = -1;
    const int32_t headerHeight = data->HasHeader ? kHeaderHeight : 0;
    if (y < headerHeight) {
        // The header test counts pixels and columns from 0, hence the three subtractions. Its
        // result is turned back below: 0 becomes column 1, the corner 0 and no button -1.
        const int32_t hit = GridHeader_HitTest(data->Header, matrix, x - 1, y - 1, data->HScrollValue - 1,
                                               data->VerticalScrollbar, data->FreezeCols);
        *column = hit == kCornerButton ? 0 : hit == kNoHeaderButton ? -1 : hit + 1;
        *row = 0;
        return kHitHeader;
    }
    if (*column == 0)
        return kHitNoColumn;
    const int32_t limit =
        data->DataTop + DataHeight(data) - (data->HorizontalScrollbar ? kScrollbarWidth : 0);
    int32_t bottom = headerHeight;
    int32_t found = 0;
    // With a header of 17 and rows of 16, the first bottoms are 33 and 49. For y = 40 and
    // VScrollValue 5 the second step matches, giving row 6.
    for (int32_t r = std::max(data->VScrollValue, 1); bottom < limit && r <= matrix.rowCount; ++r) {
        bottom += RowStep(matrix);
        if (y <= bottom) {
            found = r;
            break;
        }
    }
    // A point below the last row, or past the visible area, still counts as a cell hit, with a row
    // one beyond the last.
    if (found == 0) {
        *row = matrix.rowCount + 1;
        return kHitCell;
    }
    // A span of 0 marks a cell covered by one to its left, so the walk goes left to the cell that
    // covers it. kStoreGone is not 0 and ends the walk.
    while (*column > 1 && SpanOf(data, *column, found) == 0)
        --*column;
    *row = found;
    return kHitCell;
}

// False means there is no such cell or the store has gone. A valid cell that is out of view gives
// true with all four results 0.
bool CellBounds(TableControlData* data, int32_t column, int32_t row, int32_t* left, int32_t* top,
                int32_t* width, int32_t* height) {
    if (!data->Matrix)
        return false;
    CMatrix& matrix = *data->Matrix;
    const int32_t count = matrix.ColumnCount();
    // Without frozen columns, a column scrolled off to the left is refused; with them it goes on
    // and is placed at the frozen edge.
    if (row < 0 || row > matrix.rowCount || column < 1 || column > count ||
        (data->FreezeCols == 0 && column < data->HScrollValue))
        return false;
    *left = *top = *width = *height = 0;

    int32_t frozenWidth = 0;
    int32_t x = -1;
    for (const ShownColumn& shown : ShownColumnsOf(data)) {
        if (shown.column <= data->FreezeCols)
            frozenWidth = shown.left + shown.width;
        if (shown.column == column) {
            x = shown.left;
            break;
        }
    }
    const int32_t cellLeft = x >= 0 ? x : frozenWidth; // hidden between frozen and scrolled columns
    if (cellLeft > data->DataRect.right - data->DataRect.left)
        return true;
    const int32_t columnWidth = matrix.ColumnAt(column - 1)->width;
    // The header cell spans the height above the data and has no row to fetch.
    if (row == 0) {
        *left = cellLeft;
        *width = columnWidth;
        *height = data->DataTop;
        return true;
    }
    if (row < data->VScrollValue)
        return true;
    const int32_t step = RowStep(matrix);
    const int32_t limit = DataHeight(data) - (data->HorizontalScrollbar ? kScrollbarWidth : 0);
    int32_t edge = data->DataTop;
    int32_t r = data->VScrollValue;
    // With DataTop 17, step 16 and VScrollValue 5, row 7 is reached after two steps, at 49.
    while (edge < limit && r < row) {
        edge += step;
        ++r;
    }
    if (r < row)
        return true;
    const int32_t span = SpanOf(data, column, row);
    // Leaves at once, because matrix refers to a store that may no longer exist.
    if (span == kStoreGone)
        return false;
    int32_t cellWidth = columnWidth;
    if (span > 1) {
        cellWidth = 0;
        // A span of 3 from column 2 adds the widths of columns 2, 3 and 4; a span running past the
        // last column is cut there.
        for (int32_t c = column; c < column + span && c <= count; ++c)
            cellWidth += matrix.ColumnAt(c - 1)->width;
    }
    *left = cellLeft;
    *top = edge;
    *width = cellWidth;
    *height = step;
    return true;
}

} // namespace grid
