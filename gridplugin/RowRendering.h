// Row rendering: one paint pass draws each row slot of the data area cell by cell into the
// one-row offscreen buffer and copies the finished row into the port in force, asking the row
// store for every row it shows.
#pragma once

#include "gridplugin/TableControlData.h"

namespace grid {

// Sizes the buffer to DataWidth + 20 by MaxRowHeight + 1, then makes graphics current (or the
// control's graphics when none is given).
void ResizeOffScreenBuffer(TableControlData* data, REALgraphics graphics);
// One pass over the visible row slots; nothing without a buffer or a row store.
void DrawTableData(TableControlData* data);

} // namespace grid
