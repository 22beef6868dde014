// The small triangle a DataGridMarker draws over a cell's top corner.
#pragma once

#include "platform/graphics/Geometry.h"
#include "pluginabi/PluginABI.h"

namespace grid {

class COffscreenDC;

// Draws the marker's triangle in rect of the row buffer, by the marker's colour and placement of
// the moment (3 top-right, 1 top-left, anything else nothing).
void Marker_Paint(REALobject marker, const platform::graphics::Rect& rect, COffscreenDC& dc);

} // namespace grid
