// The grid's events, numbered in their registration order, and their event records.
#pragma once

#include "pluginabi/PluginABI.h"

namespace grid {

enum GridEvent : int {
    kSelectionChanged,
    kColumnHeaderClick,
    kCornerBtnClick,
    kRenderCornerBtn,
    kMouseDown,
    kMouseUp,
    kOnEditCell,
    kCellDblClick,
    kOnVScoll,
    kOnHScoll,
    kMouseDrag,
    kGotFocus,
    kLostFocus,
    kKeyDown,
    kControlCreated,
    kMouseExit,
    kMouseMove,
    kCellAction,
    kRequestRowData,
    kControlResized,
    kAfterMouseDown,
    kEnableMenuItems,
    kMouseWheel,
    kGridEventCount
};

// The event records of DataGrid, in registration order.
extern REALevent gGridEvents[kGridEventCount];

} // namespace grid
