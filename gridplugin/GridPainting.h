// How a grid puts itself on the screen: the layout arithmetic, one full drawing of the control,
// the drawing bracket, the focus ring and the row position on screen. The host callbacks
// Grid_Paint and Grid_OffScreenPaint are declared with the other callbacks in GridControl.h.
#pragma once

#include "gridplugin/TableControlData.h"

#include "platform/graphics/Region.h"

namespace grid {

// Relayout after the control's rectangle changed, with ControlResized.
void Grid_Resized(REALcontrolInstance control, TableControlData* data);
// The metrics alone for a rectangle, the row buffer resized, and graphics (or the control's
// graphics when none is given) made current.
void ResizeMetrics(TableControlData* data, const REALrect& rect, REALgraphics graphics);
// The layout run by a full drawing when MetricsDirty is set: metrics, bar places and ranges.
void AdjustMetrics(TableControlData* data);
void DrawControlLayout(TableControlData* data);

// The drawing bracket: the outermost pair saves the current port's colours and clip, clips to
// DataRect, and puts them back; inner pairs change nothing.
void BeginDraw(TableControlData* data);
void EndDraw(TableControlData* data);

platform::graphics::Region GetFocusRegion(const TableControlData* data);
// Draws the focus ring into the control (on), or has the control redrawn without it.
void DrawFocus(TableControlData* data, bool on);
// The top of a row on screen relative to Bounds.top + 1; false when it is not among the rows
// counted from VScrollValue at the default row height. Kept though nothing calls it (CellBounds
// counts the rows itself).
bool GetLastYEnded(int32_t row, int32_t* y, const TableControlData* data);

void Refresh_Handler(TableControlData* data);
// Grid_Paint into the control's own graphics, for drawing asked for outside a host paint.
void PaintControlNow(TableControlData* data);
// DrawControlLayout into the control's own graphics, likewise.
void DrawControlLayoutNow(TableControlData* data);

} // namespace grid
