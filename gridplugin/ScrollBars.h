// The grid's use of its two scroll bars: making them at the first paint, placing them in every
// layout, giving them their ranges after each drawing, and keeping them and the scroll values
// in step. Every routine does nothing while the bars do not exist yet.
#pragma once

#include "gridplugin/TableControlData.h"

namespace grid {

void InitScrollBars(REALcontrolInstance control, TableControlData* data);
// Places both bars inside Bounds and DataRect, erasing their old places when they move.
void PlaceScrollBars(TableControlData* data);
void AdjustScrollBar(TableControlData* data);
int32_t CalculateHorizontalScrollRange(const TableControlData* data);
void UpdateScrollBars(TableControlData* data);
// Draws the shown bars into the current port.
void DrawScrollBars(TableControlData* data);

// The full refresh: the host redraws the whole control at once, unless LockDrawing is set.
void Grid_AdvanchedRefresh(TableControlData* data);

// Scrolling by one step or to a bar's value.
bool ScrollOneUp(TableControlData* data);
bool ScrollOneDown(TableControlData* data);
bool ScrollOneLeft(TableControlData* data);
bool ScrollOneRight(TableControlData* data);
void HScrollMoved(TableControlData* data);

} // namespace grid
