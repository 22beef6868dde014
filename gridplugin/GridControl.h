// The DataGrid control's host callbacks and the routines its members share.
#pragma once

#include "gridplugin/TableControlData.h"

namespace grid {

// Thickness of either bar: hit testing takes it off the right edge for the vertical bar and off
// the bottom for the horizontal one.
constexpr int32_t kScrollbarWidth = 16;
// The header strip's picture is made this high, and hit testing starts the rows below it when
// HasHeader is set.
constexpr int32_t kHeaderHeight = 17;

TableControlData* ControlData(REALcontrolInstance control);

// Behaviour table.
void Grid_Init(REALcontrolInstance control);
void Grid_Dispose(REALcontrolInstance control);
// Needs the data built by Grid_Init. It replaces any row store the grid still holds.
void Grid_Open(REALcontrolInstance control);
// Leaves the palette, selection model and fonts for Grid_Dispose.
void Grid_Close(REALcontrolInstance control);
void Grid_StateChanged(REALcontrolInstance control, uint32_t changedBits);
RBBoolean Grid_AcceptFocus(REALcontrolInstance control);
void Grid_Paint(REALcontrolInstance control);
void Grid_OffScreenPaint(REALcontrolInstance control, REALgraphics graphics);
void Grid_GotFocus(REALcontrolInstance control);
void Grid_LostFocus(REALcontrolInstance control);
RBBoolean Grid_KeyDown(REALcontrolInstance control, int32_t charCode, int32_t keyCode, int32_t modifiers);
RBBoolean Grid_MouseDown(REALcontrolInstance control, int32_t x, int32_t y, int32_t modifiers);
void Grid_MouseDrag(REALcontrolInstance control, int32_t x, int32_t y);
void Grid_MouseUp(REALcontrolInstance control, int32_t x, int32_t y);
// Base-class event handlers.
void Grid_MouseMoved(REALcontrolInstance control, int32_t x, int32_t y);
void Grid_MouseExit(REALcontrolInstance control);
RBBoolean Grid_MouseWheel(REALcontrolInstance control, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);

// Palette.
void SetSelectionColor(TableControlData* data);
// With redraw set, the control is invalidated only if it has a row store.
void UpdateStdColors(TableControlData* data, bool redraw);
// Fills in only the columns whose width is 0, and does nothing without columns.
void RecalcColumnWidths(TableControlData* data);
// Clears the selection and scrolls back to row 1 and column 1.
void ResetSelectionVariables(TableControlData* data);

// Redrawing: the three refresh routines and the one in force (GridPainting.cpp).
void RefreshNone(TableControlData* data);
void RefreshMain(TableControlData* data);
void RefreshComposite(TableControlData* data);
void RunRefresh(TableControlData* data);

} // namespace grid
