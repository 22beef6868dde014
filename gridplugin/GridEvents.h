// The event records of DataGrid, in registration order (see GridEvent.h).
#pragma once

#include "gridplugin/GridEvent.h"

#include "pluginabi/PluginABI.h"

namespace grid {

extern REALevent gGridEvents[kGridEventCount];

} // namespace grid
