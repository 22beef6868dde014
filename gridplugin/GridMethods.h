// DataGrid's methods (declaration strings in GridDefinition.cpp). Companion objects they
// answer hold one reference for the caller; strings likewise.
#pragma once

#include "pluginabi/PluginABI.h"

namespace grid {

// Columns and rows count from 1 in these calls. A row outside the grid gives nullptr.
REALobject Grid_Cell(REALcontrolInstance control, RBInteger x, RBInteger y);
REALobject Grid_Row(REALcontrolInstance control, RBInteger y);
REALobject Grid_Column(REALcontrolInstance control, RBInteger x);
REALstring Grid_CellText(REALcontrolInstance control, RBInteger x, RBInteger y);
void Grid_InsertCol(REALcontrolInstance control, RBInteger where, REALstring label);
void Grid_RemoveCol(REALcontrolInstance control, RBInteger where);
// Defined in GridMouse.cpp, next to the double click that raises the same event.
void Grid_EditCell(REALcontrolInstance control, RBInteger column, RBInteger row);
// cellX is -2 on the vertical bar and -1 on the horizontal one.
void Grid_CellFromPoint(REALcontrolInstance control, RBInteger x, RBInteger y, RBInteger* cellX,
                        RBInteger* cellY);
// action becomes true only when the point hits an enabled cell and that cell's own hit test
// accepts it.
void Grid_CellFromPoint2(REALcontrolInstance control, RBInteger x, RBInteger y, RBInteger* cellX,
                         RBInteger* cellY, RBBoolean* action);
void Grid_CellBounds(REALcontrolInstance control, RBInteger x, RBInteger y, RBInteger* left, RBInteger* top,
                     RBInteger* width, RBInteger* height);
// Redraws the whole control, whichever cell is named.
void Grid_DrawCell(REALcontrolInstance control, RBInteger x, RBInteger y);
REALobject Grid_GetDefaultCell(REALcontrolInstance control);
REALobject Grid_GetDefaultStyle(REALcontrolInstance control);
REALobject Grid_GetHeaderDefaultStyle(REALcontrolInstance control);
void Grid_MoveSelectionRight(REALcontrolInstance control);
void Grid_MoveSelectionLeft(REALcontrolInstance control);
void Grid_MoveSelectionUp(REALcontrolInstance control);
void Grid_MoveSelectionDown(REALcontrolInstance control);
// The owner is asked for the row at this moment; if the grid is closed meanwhile, nothing is
// pinned.
void Grid_MakeRowStatic(REALcontrolInstance control, RBInteger row);
void Grid_MakeRowDynamic(REALcontrolInstance control, RBInteger row);
void Grid_InvalidateRow(REALcontrolInstance control, RBInteger row);
RBBoolean Grid_RowIsStatic(REALcontrolInstance control, RBInteger row);
REALobject Grid_GetStaticRows(REALcontrolInstance control);
// Drops the selection and takes both bars back to 1; rowCount becomes the new number of rows.
void Grid_ReQuery(REALcontrolInstance control, RBInteger rowCount, RBBoolean clearStaticCache);
RBInteger Grid_RowsOnScreen(REALcontrolInstance control);
// part is 0 for the header height, 1 and 2 for the client height and width, 10 for the bar width.
RBInteger Grid_GetMeasure(REALcontrolInstance control, RBInteger part);
REALobject Grid_Selection(REALcontrolInstance control);

} // namespace grid
