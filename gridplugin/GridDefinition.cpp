// The DataGrid control record: its properties, methods, events, behaviour table and
// base-class event handlers, with the declaration texts the program binds by.
#include "gridplugin/ClassDefinitions.h"
#include "gridplugin/GridControl.h"
#include "gridplugin/GridEvent.h"
#include "gridplugin/GridMethods.h"
#include "gridplugin/GridProperties.h"
#include "gridplugin/Records.h"

#include <cstddef>

namespace grid {

// Fields the host accesses itself stay where the 32-bit layout put them, except the two
// that a 64-bit string reference would overlap (StartupWin32Font, StartupLinuxFontSize).
static_assert(offsetof(TableControlData, VScrollValue) == 16);
// These checks fail the build when a member is added, removed or resized ahead of a pinned field.
// Without them the host would go on using the registered layout while the data had moved, and
// would read or write the wrong member.
static_assert(offsetof(TableControlData, HScrollValue) == 20);
// Six neighbours of four bytes each start here, at 24, 28, 32, 36, 40 and 44, so nothing fits
// between them.
static_assert(offsetof(TableControlData, OddBackColor) == 24);
static_assert(offsetof(TableControlData, SelectionColor) == 28);
static_assert(offsetof(TableControlData, GridLineColor) == 32);
static_assert(offsetof(TableControlData, OutOfBoundsGridLineColor) == 36);
static_assert(offsetof(TableControlData, CellOddColor) == 40);
static_assert(offsetof(TableControlData, Cols) == 44);
// The byte-sized flags begin here. ShowResizeGlyph at 63 leaves room for exactly seven one-byte
// members from 56 to 62, so one more flag in that run would break the next check.
static_assert(offsetof(TableControlData, UseFocusRing) == 56);
static_assert(offsetof(TableControlData, ShowResizeGlyph) == 63);
static_assert(offsetof(TableControlData, HasHeader) == 68);
// HasHeader takes a single byte at 68, but a four-byte integer must start at a multiple of four,
// so this field cannot come before 72.
static_assert(offsetof(TableControlData, DefaultColumnWidth) == 72);
static_assert(offsetof(TableControlData, LockDrawing) == 76);
// A string reference is a pointer, which must start at a multiple of eight in a 64-bit build. It
// fills bytes 80 to 87, which is why the font size that follows is expected at 88.
static_assert(offsetof(TableControlData, StartupMacFont) == 80);
static_assert(offsetof(TableControlData, StartupMacFontSize) == 88);
// Follows the Mac size directly, at 88 + 4 = 92. The Windows font string cannot lie between the
// two sizes and is kept elsewhere in the structure.
static_assert(offsetof(TableControlData, StartupWin32FontSize) == 92);
static_assert(offsetof(TableControlData, FreezeCols) == 96);
static_assert(offsetof(TableControlData, HorizontalScrollbar) == 108);
// The two scroll bar flags are adjacent bytes, 108 and 109, and the next colour starts at the
// following multiple of four, 112.
static_assert(offsetof(TableControlData, VerticalScrollbar) == 109);
static_assert(offsetof(TableControlData, CellEvenColor) == 112);
static_assert(offsetof(TableControlData, HasHeaderBackColor) == 116);
// The distance from HasHeaderBackColor at 116 is six bytes, so the flags in this run are packed
// without gaps. The colour after them starts at 124, the next multiple of four.
static_assert(offsetof(TableControlData, HasInactiveSelectionColor) == 122);
static_assert(offsetof(TableControlData, InactiveSelectionColor) == 124);
// Another eight-byte reference, filling 128 to 135, so the flag pinned next sits right behind it
// at 136.
static_assert(offsetof(TableControlData, StartupLinuxFont) == 128);
static_assert(offsetof(TableControlData, PopupMenuCellFullSensitivity) == 136);
// The last pinned field. Members placed after it can change without upsetting these checks, though
// they still count towards the dataSize registered below.
static_assert(offsetof(TableControlData, EvenBackColor) == 156);

namespace {

// Gives a member's byte offset in the type the property records use; FIELD(HasHeader), for
// example, is 68. The member name is checked by the compiler, so renaming a field without updating
// the table fails to build. The macro is undefined again after the table.
#define FIELD(name) static_cast<RBWord>(offsetof(TableControlData, name))

// Flag for the fourth argument of Property. The entries that pass 0 carry neither this flag nor
// kRunTime, and no entry combines the two.
constexpr RBWord kDesign = 1;
// In the table below, the entries with this flag are exactly those that have no category name.
constexpr RBWord kRunTime = 2;

// Each entry names a category, a property, its type and flags, then how it is read and how it is
// written, and last the field offset. ByField means the host uses the field at that offset itself,
// so no grid code runs; Proc names a function to call instead. Many properties mix the two, with a
// plain read and a setter that can react to the change. Where both ways are functions the offset
// is mostly 0, since no field is accessed directly.
REALproperty gGridProperties[] = {
    Property("Font", "StartupMacFont", "String", kDesign, ByField(), ByField(), FIELD(StartupMacFont)),
    Property("Font", "StartupMacFontSize", "Integer", kDesign, ByField(), ByField(),
             FIELD(StartupMacFontSize)),
    Property("Font", "StartupWin32Font", "String", kDesign, ByField(), ByField(), FIELD(StartupWin32Font)),
    Property("Font", "StartupWin32FontSize", "Integer", kDesign, ByField(), ByField(),
             FIELD(StartupWin32FontSize)),
    Property("Font", "StartupLinuxFont", "String", kDesign, ByField(), ByField(), FIELD(StartupLinuxFont)),
    Property("Font", "StartupLinuxFontSize", "Integer", kDesign, ByField(), ByField(),
             FIELD(StartupLinuxFontSize)),
    Property("Colors", "SelectionColor", "Color", 0, ByField(), Proc(Grid_SetSelectionColor),
             FIELD(SelectionColor)),
    Property("Colors", "InactiveSelectionColor", "Color", 0, ByField(), ByField(),
             FIELD(InactiveSelectionColor)),
    Property("Colors", "SelectedTextColor", "Color", 0, Proc(Grid_GetSelectedTextColor),
             Proc(Grid_SetSelectedTextColor), 0),
    Property("Colors", "GridLineColor", "Color", 0, ByField(), Proc(Grid_SetGridLineColor),
             FIELD(GridLineColor)),
    Property("Colors", "OutOfBoundsGridLineColor", "Color", 0, ByField(),
             Proc(Grid_SetOutOfBoundsGridLineColor), FIELD(OutOfBoundsGridLineColor)),
    Property("Colors", "CellOddColor", "Color", 0, ByField(), Proc(Grid_SetCellOddColor),
             FIELD(CellOddColor)),
    Property("Colors", "CellEvenColor", "Color", 0, ByField(), Proc(Grid_SetCellEvenColor),
             FIELD(CellEvenColor)),
    Property("Colors", "EvenBackColor", "Color", 0, ByField(), Proc(Grid_SetEvenBackColor),
             FIELD(EvenBackColor)),
    Property("Colors", "OddBackColor", "Color", 0, ByField(), Proc(Grid_SetOddBackColor),
             FIELD(OddBackColor)),
    Property("Appearance", "UseFocusRing", "Boolean", 0, ByField(), ByField(), FIELD(UseFocusRing)),
    Property("Appearance", "GetFocusOnClick", "Boolean", 0, ByField(), ByField(), FIELD(GetFocusOnClick)),
    Property("Appearance", "Cols", "Integer", kDesign, Proc(Grid_GetCols), Proc(Grid_SetCols), FIELD(Cols)),
    Property("Appearance", "Rows", "Integer", kDesign, Proc(Grid_GetRows), Proc(Grid_SetRows), 0),
    Property("Appearance", "FreezeCols", "Integer", kDesign, ByField(), Proc(Grid_SetFreezeCols),
             FIELD(FreezeCols)),
    Property("Appearance", "HasHeader", "Boolean", 0, ByField(), Proc(Grid_SetHasHeader), FIELD(HasHeader)),
    Property("Appearance", "DefaultRowHeight", "Integer", kDesign, Proc(Grid_GetDefaultRowHeight),
             Proc(Grid_SetDefaultRowHeight), 0),
    Property("Appearance", "DefaultColumnWidth", "Integer", kDesign, ByField(), ByField(),
             FIELD(DefaultColumnWidth)),
    Property("Appearance", "HorizontalScrollbar", "Boolean", kDesign, ByField(), ByField(),
             FIELD(HorizontalScrollbar)),
    Property("Appearance", "VerticalScrollbar", "Boolean", kDesign, ByField(), ByField(),
             FIELD(VerticalScrollbar)),
    Property("Selection", "SelectEntireRow", "Boolean", kDesign, Proc(Grid_GetSelectEntireRow),
             Proc(Grid_SetSelectEntireRow), 0),
    Property("Selection", "AreaSelection", "Boolean", 0, Proc(Grid_GetAreaSelection),
             Proc(Grid_SetAreaSelection), 0),
    Property("Grid lines", "HorizontalGrid", "Boolean", kDesign, ByField(), ByField(), FIELD(HorizontalGrid)),
    Property("Grid lines", "VerticalGrid", "Boolean", kDesign, ByField(), ByField(), FIELD(VerticalGrid)),
    Property("CornerButton", "CornerBtnEnabled", "Boolean", kDesign, ByField(), ByField(),
             FIELD(CornerBtnEnabled)),
    Property("CornerButton", "RenderSortOrder", "Boolean", kDesign, ByField(), ByField(),
             FIELD(RenderSortOrder)),
    Property(nullptr, "LockDrawing", "Boolean", kRunTime, ByField(), Proc(Grid_SetLockDrawing),
             FIELD(LockDrawing)),
    Property(nullptr, "VScrollValue", "Integer", kRunTime, ByField(), Proc(Grid_SetVScroll),
             FIELD(VScrollValue)),
    Property(nullptr, "HScrollValue", "Integer", kRunTime, ByField(), Proc(Grid_SetHScroll),
             FIELD(HScrollValue)),
    Property("Appearance", "ShowResizeGlyph", "Boolean", kDesign, ByField(), ByField(),
             FIELD(ShowResizeGlyph)),
    Property(nullptr, "SortedBackwardsFlag", "Boolean", kRunTime, Proc(Grid_GetSortedBackwardsFlag),
             Proc(Grid_SetSortedBackwardsFlag), 0),
    Property(nullptr, "SortIndicatorColumn", "Integer", kRunTime, Proc(Grid_GetSortIndicatorColumn),
             Proc(Grid_SetSortIndicatorColumn), 0),
    Property(nullptr, "CancelEventAction", "Boolean", kRunTime, ByField(), ByField(),
             FIELD(CancelEventAction)),
    Property("Colors", "HasHeaderBackColor", "Boolean", 0, ByField(), Proc(Grid_SetHasHeaderBackColor),
             FIELD(HasHeaderBackColor)),
    Property("Colors", "HasSelectionColor", "Boolean", 0, ByField(), Proc(Grid_SetHasSelectionColor),
             FIELD(HasSelectionColor)),
    Property("Colors", "HasInactiveSelectionColor", "Boolean", 0, ByField(), ByField(),
             FIELD(HasInactiveSelectionColor)),
    Property("Colors", "HasBackColor", "Boolean", 0, ByField(), Proc(Grid_SetHasBackColor),
             FIELD(HasBackColor)),
    Property("Colors", "HasCellGridLineColor", "Boolean", 0, ByField(), Proc(Grid_SetHasCellGridLineColor),
             FIELD(HasCellGridLineColor)),
    Property("Colors", "HasOutOfBoundsGridLineColor", "Boolean", 0, ByField(),
             Proc(Grid_SetHasOutOfBoundsGridLineColor), FIELD(HasOutOfBoundsGridLineColor)),
    Property("Colors", "HasSelectedTextColor", "Boolean", 0, Proc(Grid_GetHasSelectedTextColor),
             Proc(Grid_SetHasSelectedTextColor), 0),
    Property("Behvior", "LiveScroll", "Boolean", 0, ByField(), ByField(), FIELD(LiveScroll)),
    Property("Behavior", "PopupMenuCellFullSensitivity", "Boolean", 0, ByField(), ByField(),
             FIELD(PopupMenuCellFullSensitivity)),
};

#undef FIELD

// Pairs each function with the declaration a program sees, so the function's parameters and result
// must agree with the text in number, order and type; the compiler cannot check this. In the cell
// methods x is the column and y the row, while in CellFromPoint they are a position. CellFromPoint
// appears twice as an overload: the second entry has an extra ByRef Boolean and its own function.
REALmethodDefinition gGridMethods[] = {
    Method(Proc(Grid_Cell), "Cell(x as integer, y as integer) as DataGridCell"),
    Method(Proc(Grid_Row), "Row(y as Integer) as DataGridRow"),
    Method(Proc(Grid_Column), "Column(x as Integer) as DataGridColumn"),
    Method(Proc(Grid_CellText), "CellText(x as integer, y as integer) as String"),
    Method(Proc(Grid_InsertCol), "InsertCol(Where as Integer,NewLabel as String)"),
    Method(Proc(Grid_RemoveCol), "RemoveCol(Where as Integer)"),
    Method(Proc(Grid_EditCell), "EditCell(Column as Integer, Row as Integer)"),
    Method(Proc(Grid_CellFromPoint),
           "CellFromPoint(x as Integer,y as Integer,ByRef CellX as Integer,ByRef CellY as Integer)"),
    Method(Proc(Grid_CellFromPoint2),
           "CellFromPoint(x as Integer,y as Integer,ByRef cellX as Integer,ByRef cellY "
           "as Integer,ByRef action as Boolean)"),
    Method(Proc(Grid_CellBounds), "CellBounds(x as Integer,y as Integer,ByRef left as Integer,ByRef top as "
                                  "Integer,ByRef width as Integer,ByRef height as Integer)"),
    Method(Proc(Grid_DrawCell), "DrawCell(x as Integer,y as Integer)"),
    Method(Proc(Grid_GetDefaultCell), "GetDefaultCell() as DataGridCell"),
    Method(Proc(Grid_GetDefaultStyle), "GetDefaultStyle() as DataGridStyle"),
    Method(Proc(Grid_GetHeaderDefaultStyle), "GetHeaderDefaultStyle() as DataGridStyle"),
    Method(Proc(Grid_MoveSelectionRight), "MoveSelectionRight()"),
    Method(Proc(Grid_MoveSelectionLeft), "MoveSelectionLeft()"),
    Method(Proc(Grid_MoveSelectionUp), "MoveSelectionUp()"),
    Method(Proc(Grid_MoveSelectionDown), "MoveSelectionDown()"),
    Method(Proc(Grid_MakeRowStatic), "MakeRowStatic(rowNumber as Integer)"),
    Method(Proc(Grid_MakeRowDynamic), "MakeRowDynamic(rowNumber as Integer)"),
    Method(Proc(Grid_InvalidateRow), "InvalidateRow(rowNumber as Integer)"),
    Method(Proc(Grid_RowIsStatic), "RowIsStatic(rowNumber as Integer) as Boolean"),
    Method(Proc(Grid_GetStaticRows), "GetStaticRows() as DataGridIndex"),
    Method(Proc(Grid_ReQuery), "ReQuery(rowCount as Integer,clearStaticCache as Boolean)"),
    Method(Proc(Grid_RowsOnScreen), "RowsOnScreen() as Integer"),
    Method(Proc(Grid_GetMeasure), "GetMeasure(part as Integer)  as Integer"),
    Method(Proc(Grid_Selection), "Selection() as DataGridSelection"),
};

// Filled by a lambda that runs once when the library is loaded. The braces zero the record first,
// so a callback that is not assigned here stays null.
REALcontrolBehaviour gGridBehaviour = [] {
    REALcontrolBehaviour b{};
    // The constructor and destructor callbacks frame the control data's lifetime: Grid_Init builds
    // the object in the host's storage and Grid_Dispose destroys it. Every other callback here
    // works on that object.
    b.constructor = Grid_Init;
    b.destructor = Grid_Dispose;
    b.redrawFunction = Grid_Paint;
    b.mouseDownFunction = Grid_MouseDown;
    b.mouseDragFunction = Grid_MouseDrag;
    b.mouseUpFunction = Grid_MouseUp;
    b.gainedFocusFunction = Grid_GotFocus;
    b.lostFocusFunction = Grid_LostFocus;
    b.keyDownFunction = Grid_KeyDown;
    // Open and close handle the row store and the header strip, inside the longer span between
    // constructor and destructor. Callbacks that can run outside an open grid must therefore cope
    // with a null Matrix.
    b.openFunction = Grid_Open;
    b.closeFunction = Grid_Close;
    b.drawOffscreenFunction = Grid_OffScreenPaint;
    // Receives enabling, visibility, activation and bounds changes through one function, which
    // tells them apart by bits.
    b.stateChangedFunction = Grid_StateChanged;
    b.controlAcceptFocus = Grid_AcceptFocus;
    return b;
}();

// These mouse notifications arrive as events of the base class and not through the behaviour
// table. The names are the base class's own; the grid declares events of the same names in
// gGridEvents, which are separate records raised to the program.
REALeventInstance gBaseEventHandlers[] = {
    {"MouseMove", Proc(Grid_MouseMoved)},
    {"MouseExit", Proc(Grid_MouseExit)},
    {"MouseWheel", Proc(Grid_MouseWheel)},
};

} // namespace

// The position in this array is the event's identity. Grid_Open stores the handler of entry i in
// Handlers[i], and code raises an event by its GridEvent number, so kGotFocus, which is 11, must
// find GotFocus at index 11. A new event has to be added at the same place in both lists. An extra
// entry here fails to compile, but a missing or swapped one does not. Where a declaration is split
// over several literals, the compiler joins them into one text, so the spaces at the breaks count.
REALevent gGridEvents[kGridEventCount] = {
    {"SelectionChanged()", 0},
    {"ColumnHeaderClick(Column as Integer)", 0},
    {"CornerBtnClick", 0},
    {"RenderCornerBtn(g as Graphics,left as Integer,top as Integer,width as Integer,height as Integer, "
     "isPressed "
     "as Boolean)",
     0},
    {"MouseDown(x as Integer,y as Integer,isRightButton as Boolean) as Boolean", 0},
    {"MouseUp(x as Integer,y as Integer)", 0},
    {"OnEditCell(x as Integer, y as Integer,cellLeft as Integer,cellTop as Integer,cellWidth as "
     "Integer,cellHeight as Integer,doubleClick as Boolean)",
     0},
    {"CellDblClick(CellX as Integer, CellY as Integer,x as Integer,y as Integer)", 0},
    {"OnVScoll", 0},
    {"OnHScoll", 0},
    {"MouseDrag(x as Integer,y as Integer) as Boolean", 0},
    {"GotFocus", 0},
    {"LostFocus", 0},
    {"KeyDown(charCode as Integer, keyCode as Integer, modifiers as Integer) as Boolean", 0},
    {"ControlCreated", 0},
    {"MouseExit", 0},
    {"MouseMove(x as Integer,y as Integer)", 0},
    {"CellAction(cell as DataGridCell,CellX as Integer, CellY as Integer,popUpLocationX as "
     "Integer,popUpLocationY as Integer)",
     0},
    {"RequestRowData(RowNumber as Integer,Row as DataGridRow)", 0},
    {"ControlResized", 0},
    {"AfterMouseDown(x as Integer,y as Integer,isHeader as Boolean)", 0},
    {"EnableMenuItems()", 0},
    {"MouseWheel(x as Integer,y as Integer,deltaX as Integer,deltaY as Integer) as Boolean", 0},
};

// The record that ties the tables above together for the host. It is zeroed first, so members not
// set here are null or 0. It holds pointers to the tables, not copies, which works because they
// are all static and last as long as the library. ControlData also passes this record to DataOf to
// find a control's data.
REALcontrol gGridControl = [] {
    REALcontrol c{};
    c.version = REAL_PLUGIN_INTERFACE_VERSION;
    c.name = "DataGrid";
    // The storage needed for each control; Grid_Init constructs its TableControlData in it, so the
    // size must come from that type.
    c.dataSize = sizeof(TableControlData);
    c.flags = 0x41;
    c.toolbarPicture = 128;
    c.toolbarDownPicture = 128;
    c.defaultWidth = 150;
    c.defaultHeight = 100;
    c.properties = gGridProperties;
    // Counted from the array, so a new property needs no second edit here.
    c.propertyCount = CountOf(gGridProperties);
    c.methods = gGridMethods;
    c.methodCount = CountOf(gGridMethods);
    c.events = gGridEvents;
    // The enum's closing member serves as the count and also sizes gGridEvents, which keeps the
    // record, the array and the loop in Grid_Open in step.
    c.eventCount = kGridEventCount;
    c.behaviour = &gGridBehaviour;
    // These are handlers for events the grid receives, unlike c.events, which lists those it
    // raises.
    c.eventInstances = gBaseEventHandlers;
    c.eventInstanceCount = CountOf(gBaseEventHandlers);
    return c;
}();

} // namespace grid
