// The grid's events, numbered in their registration order.
#pragma once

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

} // namespace grid
