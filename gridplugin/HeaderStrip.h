// Painting the header strip: one list-header button per visible column with its caption, a
// filler button, and the corner button above the vertical bar, into the strip's own picture,
// which is then drawn into a graphics at (1, 1).
#pragma once

#include "gridplugin/TableControlData.h"

namespace grid {

// Paints the strip into its picture (the columns from the first scrolled one, frozen ones first).
void GridHeader_Paint(TableControlData* data);
// Paints the strip and draws it into graphics (none: painted only).
void Grid_PaintHeader(TableControlData* data, REALgraphics graphics);

} // namespace grid
