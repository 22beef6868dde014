// The instance data of every DataGrid. The fields that the host reads and writes itself
// (properties accessed by field) sit where the property table says; offsetof gives those
// positions, and the static_asserts in GridDefinition.cpp keep them where the 32-bit layout
// had them wherever a 64-bit pointer does not force a move.
#pragma once

#include "gridplugin/ColorRule.h"
#include "gridplugin/GridEvent.h"
#include "gridplugin/GridHeaderData.h"

#include "pluginabi/PluginABI.h"

#include <cstdint>

namespace grid {

class CMatrix;
class COffscreenDC;
class CCell;
class CScrollbar;
class ESelectionModel;
struct DrawBracket;
struct TableControlData;

using RefreshRoutine = void (*)(TableControlData*);

struct Rect16 {
    int16_t top = 0, left = 0, bottom = 0, right = 0;
};

struct TableControlData {
    CMatrix* Matrix;
    int32_t LastClickColumn;
    int32_t LastClickRow;
    int32_t VScrollValue;
    int32_t HScrollValue;
    RBColor OddBackColor;
    RBColor SelectionColor;
    RBColor GridLineColor;
    RBColor OutOfBoundsGridLineColor;
    RBColor CellOddColor;
    int32_t Cols;
    int32_t RowsValue;
    int32_t DefaultRowHeightValue;
    RBBoolean UseFocusRing;
    RBBoolean GetFocusOnClick;
    RBBoolean HorizontalGrid;
    RBBoolean VerticalGrid;
    RBBoolean CancelEventAction;
    RBBoolean CornerBtnEnabled;
    RBBoolean RenderSortOrder;
    RBBoolean ShowResizeGlyph;
    int32_t DataTop;
    RBBoolean HasHeader;
    RBBoolean ControlCreatedRaised;
    RBBoolean MetricsDirty;
    RBBoolean HasFocus;
    int32_t DefaultColumnWidth;
    RBBoolean LockDrawing;
    REALstring StartupMacFont;
    int32_t StartupMacFontSize;
    int32_t StartupWin32FontSize;
    int32_t FreezeCols;
    int32_t VisibleRowCount;
    int32_t ClientWidth;
    RBBoolean HorizontalScrollbar;
    RBBoolean VerticalScrollbar;
    int16_t DataWidth;
    RBColor CellEvenColor;
    RBBoolean HasHeaderBackColor;
    RBBoolean HasSelectionColor;
    RBBoolean HasBackColor;
    RBBoolean HasCellGridLineColor;
    RBBoolean HasOutOfBoundsGridLineColor;
    RBBoolean LiveScroll;
    RBBoolean HasInactiveSelectionColor;
    RBColor InactiveSelectionColor;
    REALstring StartupLinuxFont;
    RBBoolean PopupMenuCellFullSensitivity;
    int32_t ClientHeight;
    int32_t LastClickTime;
    int32_t StartupLinuxFontSize;
    int32_t TrackedColumn;
    RBColor EvenBackColor;
    REALstring StartupWin32Font;

    COffscreenDC* Offscreen;
    // Kept though nothing reads it (a port holds its own image).
    void* OffscreenDevice;
    void* OffscreenPort; // the platform::graphics::Port rows are copied into during a pass
    GridHeaderData Header;
    REALproc Handlers[kGridEventCount];
    CScrollbar* HorizontalBar;
    CScrollbar* VerticalBar;
    ESelectionModel* SelectionModel;
    REALcontrolInstance Control;
    CCell* TrackedCell;
    int32_t TrackedCellTop, TrackedCellLeft, TrackedCellWidth, TrackedCellHeight, TrackedRow;
    void* WindowRef;
    Rect16 DataRect;
    DrawBracket* SavedClip; // the port state the open drawing bracket puts back
    int32_t DrawDepth;      // nesting of BeginDraw/EndDraw brackets
    RefreshRoutine RefreshHandler;
    RGBColor SavedBackColor, SavedForeColor; // kept though nothing reads them
    REALrect Bounds;
};

} // namespace grid
