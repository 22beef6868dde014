// Accessor functions of DataGrid's properties that are not accessed by field.
#pragma once

#include "pluginabi/PluginABI.h"

namespace grid {

// The unnamed RBWord is there to fit the shape of a property accessor; the definitions take no
// value from it.
RBColor Grid_GetSelectedTextColor(REALcontrolInstance control, RBWord);
void Grid_SetSelectedTextColor(REALcontrolInstance control, RBWord, RBColor value);
RBBoolean Grid_GetHasSelectedTextColor(REALcontrolInstance control, RBWord);
void Grid_SetHasSelectedTextColor(REALcontrolInstance control, RBWord, RBBoolean value);
// This colour and the grid line and back colours below count only while their matching switch is
// on; setting one earlier just stores it.
void Grid_SetSelectionColor(REALcontrolInstance control, RBWord, RBColor value);
void Grid_SetGridLineColor(REALcontrolInstance control, RBWord, RBColor value);
void Grid_SetOutOfBoundsGridLineColor(REALcontrolInstance control, RBWord, RBColor value);
// The cell colours have no switch and act at once.
void Grid_SetCellOddColor(REALcontrolInstance control, RBWord, RBColor value);
void Grid_SetCellEvenColor(REALcontrolInstance control, RBWord, RBColor value);
void Grid_SetEvenBackColor(REALcontrolInstance control, RBWord, RBColor value);
void Grid_SetOddBackColor(REALcontrolInstance control, RBWord, RBColor value);
// Each of these switches recomputes the palette whether it is turned on or off.
void Grid_SetHasHeaderBackColor(REALcontrolInstance control, RBWord, RBBoolean value);
void Grid_SetHasSelectionColor(REALcontrolInstance control, RBWord, RBBoolean value);
void Grid_SetHasBackColor(REALcontrolInstance control, RBWord, RBBoolean value);
void Grid_SetHasCellGridLineColor(REALcontrolInstance control, RBWord, RBBoolean value);
void Grid_SetHasOutOfBoundsGridLineColor(REALcontrolInstance control, RBWord, RBBoolean value);
// Works before the matrix exists too, from the stored count.
RBInteger Grid_GetCols(REALcontrolInstance control, RBWord);
// Values below 1 are raised to 1.
void Grid_SetCols(REALcontrolInstance control, RBWord, RBInteger value);
RBInteger Grid_GetRows(REALcontrolInstance control, RBWord);
void Grid_SetRows(REALcontrolInstance control, RBWord, RBInteger value);
// Negative values leave the present count in place.
void Grid_SetFreezeCols(REALcontrolInstance control, RBWord, RBInteger value);
// Forces a new layout as well as a redraw, since the header takes room from the rows.
void Grid_SetHasHeader(REALcontrolInstance control, RBWord, RBBoolean value);
RBInteger Grid_GetDefaultRowHeight(REALcontrolInstance control, RBWord);
// Rows taller than any so far also enlarge the row buffer, except while a pass is drawing with it.
void Grid_SetDefaultRowHeight(REALcontrolInstance control, RBWord, RBInteger value);
RBBoolean Grid_GetSelectEntireRow(REALcontrolInstance control, RBWord);
// Installs a new selection model each time, even for an unchanged value, so pointers to the
// earlier model must not be kept.
void Grid_SetSelectEntireRow(REALcontrolInstance control, RBWord, RBBoolean value);
RBBoolean Grid_GetAreaSelection(REALcontrolInstance control, RBWord);
void Grid_SetAreaSelection(REALcontrolInstance control, RBWord, RBBoolean value);
// Unlocking repaints at once if the control's tab panel is visible.
void Grid_SetLockDrawing(REALcontrolInstance control, RBWord, RBBoolean value);
void Grid_SetVScroll(REALcontrolInstance control, RBWord, RBInteger value);
void Grid_SetHScroll(REALcontrolInstance control, RBWord, RBInteger value);
RBBoolean Grid_GetSortedBackwardsFlag(REALcontrolInstance control, RBWord);
void Grid_SetSortedBackwardsFlag(REALcontrolInstance control, RBWord, RBBoolean value);
// Gives 0 when there is no matrix.
RBInteger Grid_GetSortIndicatorColumn(REALcontrolInstance control, RBWord);
void Grid_SetSortIndicatorColumn(REALcontrolInstance control, RBWord, RBInteger value);

} // namespace grid
