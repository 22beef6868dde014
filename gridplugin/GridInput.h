// The grid's keyboard and mouse handling shared between its callbacks and its methods: the four
// selection moves, the cell that tracks a press, and the OnEditCell event.
#pragma once

#include "gridplugin/TableControlData.h"

namespace grid {

constexpr int32_t kCommandKeyFlag = 0x100;
constexpr int32_t kShiftKeyFlag = 0x200;

// Each does nothing before the first paint or while the selection has no current cell.
void MoveSelectionLeft(TableControlData* data);
void MoveSelectionRight(TableControlData* data);
void InternalMoveSelectionUp(TableControlData* data, bool extend);
void InternalMoveSelectionDown(TableControlData* data, bool extend);

// The tracked cell holds a reference, so that a scroll or a reload during the press cannot free
// it; nullptr ends the tracking.
void SetTrackedCell(TableControlData* data, CCell* cell);
// Raises OnEditCell for a cell with its bounds, when the owner handles it.
void CastOnEditEvent(TableControlData* data, int32_t column, int32_t row, bool doubleClick);

} // namespace grid
