// Which cell, header button or scroll bar lies under a point of a grid, and where a cell lies,
// following what the painting draws: frozen columns first, then the columns from the first
// scrolled one, rows from the first visible one down. Points are local to the control.
#pragma once

#include "gridplugin/TableControlData.h"

namespace grid {

enum HitResult : int32_t {
    kHitBarCorner = 0, // the square between the two bars; column and row untouched
    kHitCell = 1,      // a cell (the start of its span), or row count + 1 below the last row
    kHitHeader = 2,    // row 0; column from 1, 0 the corner button, -1 no button
    kHitNoColumn = 3,  // the data area outside every column: column 0, row -1
};

// The visible column (from 1) whose span holds x, without moving to the start of a cell span;
// 0 when none does.
int32_t ColumnAtX(const TableControlData* data, int32_t x);
int32_t CellFromPoint(TableControlData* data, int32_t x, int32_t y, int32_t* column, int32_t* row);
// The bounds of a cell (row 0: its header button); false leaves the outputs untouched (no such
// cell, or a column scrolled out to the left without frozen columns); all 0 when it is out of view.
bool CellBounds(TableControlData* data, int32_t column, int32_t row, int32_t* left, int32_t* top,
                int32_t* width, int32_t* height);

} // namespace grid
