/*
 * Describes the grid's companion classes to the host as tables. Each property or method row ties a
 * name or signature that scripts see to the function behind it, and the Class template bundles a
 * class's tables, its init and exit functions and its data size into one definition. The
 * definitions are also the keys by which DataOf recognises an object's class, so every handle
 * accessor depends on them. The signature text and the C++ function must be changed together,
 * because the functions are all passed as the same REALproc type and the compiler cannot compare
 * the two.
 */
#include "gridplugin/ClassDefinitions.h"

#include "gridplugin/CompanionData.h"
#include "gridplugin/CompanionMembers.h"
#include "gridplugin/Records.h"

#include <cstddef>

namespace grid {

namespace {

// The text is the declaration scripts compile against, including parameter and return types;
// Index_Item has to take and return just what it says.
REALmethodDefinition gIndexMethods[] = {
    Method(Proc(Index_Count), "Count as Integer"),
    Method(Proc(Index_Item), "Item(n as Integer) as Integer"),
};

// A null setter makes a property read-only. All four are, so a script chooses a picture and its
// offsets through a constructor.
REALproperty gPictureProperties[] = {
    Accessor("Picture", "Picture", Proc(Picture_GetPicture), nullptr),
    Accessor("Left", "Integer", Proc(Picture_GetLeft), nullptr),
    Accessor("Top", "Integer", Proc(Picture_GetTop), nullptr),
    Accessor("InnerObjectPtr", "Integer", Proc(Picture_GetInnerObjectPtr), nullptr),
};

// Overloads share a script name but need a function each, since the parameter lists differ. The
// one-argument form passes no offsets.
REALmethodDefinition gPictureMethods[] = {
    Method(Proc(Picture_Constructor), "Constructor(Pic as Picture)"),
    Method(Proc(Picture_Constructor3), "Constructor(Pic as Picture,Left as Integer,Top as Integer)"),
};

// BackColor and HasBackColor are separate properties because a style stores the colour and the
// flag for using it apart. InnerObjectPtr has no setter, so a script can read the number but not
// redirect the handle.
REALproperty gStyleProperties[] = {
    Accessor("FontName", "String", Proc(Style_GetFontName), Proc(Style_SetFontName)),
    Accessor("FontSize", "Integer", Proc(Style_GetFontSize), Proc(Style_SetFontSize)),
    Accessor("FontBold", "Boolean", Proc(Style_GetFontBold), Proc(Style_SetFontBold)),
    Accessor("FontItalic", "Boolean", Proc(Style_GetFontItalic), Proc(Style_SetFontItalic)),
    Accessor("FontUnderline", "Boolean", Proc(Style_GetFontUnderline), Proc(Style_SetFontUnderline)),
    Accessor("TextColor", "Color", Proc(Style_GetTextColor), Proc(Style_SetTextColor)),
    Accessor("InnerObjectPtr", "Integer", Proc(Style_GetInnerObjectPtr), nullptr),
    Accessor("BackColor", "Color", Proc(Style_GetBackColor), Proc(Style_SetBackColor)),
    Accessor("HasBackColor", "Boolean", Proc(Style_GetHasBackColor), Proc(Style_SetHasBackColor)),
};

// Three ways to build a style, told apart by their parameters: name and size, the same with a text
// colour, or another DataGridStyle as the base.
REALmethodDefinition gStyleMethods[] = {
    Method(Proc(Style_Constructor), "Constructor(fontName as String,fontSize as Integer)"),
    Method(Proc(Style_Constructor3),
           "Constructor(fontName as String,fontSize as Integer,textColor as Color)"),
    Method(Proc(Style_ConstructorFrom), "Constructor(baseStyle as DataGridStyle)"),
    Method(Proc(Style_Mutate), "Mutate"),
};

// MarkerColor has no function: the host reads and writes the field itself at the given offset, so
// its type must stay what the host uses for a Color. Placement goes through functions that receive
// its offset as their parameter. offsetof keeps both right if the fields of MarkerData are
// reordered.
REALproperty gMarkerProperties[] = {
    Accessor("MarkerColor", "Color", ByField(), ByField(), offsetof(MarkerData, markerColor)),
    Accessor("Placement", "Integer", Proc(Marker_GetPlacement), Proc(Marker_SetPlacement),
             offsetof(MarkerData, placement)),
};

// Each form adds one argument to the one before it, and each has its own function.
REALmethodDefinition gMarkerMethods[] = {
    Method(Proc(Marker_Constructor), "Constructor()"),
    Method(Proc(Marker_Constructor1), "Constructor(markerColor as Color)"),
    Method(Proc(Marker_Constructor2), "Constructor(markerColor as Color,placement as Integer)"),
};

// Indents and borders share accessors; the parameter picks the field.
REALproperty gCellProperties[] = {
    Accessor("Text", "String", Proc(Cell_GetText), Proc(Cell_SetText)),
    Accessor("TopIndent", "Integer", Proc(Cell_GetIndent), Proc(Cell_SetIndent), 0),
    Accessor("LeftIndent", "Integer", Proc(Cell_GetIndent), Proc(Cell_SetIndent), 1),
    Accessor("RightIndent", "Integer", Proc(Cell_GetIndent), Proc(Cell_SetIndent), 2),
    Accessor("Alignment", "Integer", Proc(Cell_GetAlignment), Proc(Cell_SetAlignment)),
    Accessor("BorderLeft", "Boolean", Proc(Cell_GetBorder), Proc(Cell_SetBorder), 0),
    Accessor("BorderRight", "Boolean", Proc(Cell_GetBorder), Proc(Cell_SetBorder), 1),
    Accessor("BorderTop", "Boolean", Proc(Cell_GetBorder), Proc(Cell_SetBorder), 2),
    Accessor("BorderBottom", "Boolean", Proc(Cell_GetBorder), Proc(Cell_SetBorder), 3),
    Accessor("BorderColor", "Color", Proc(Cell_GetBorderColor), Proc(Cell_SetBorderColor)),
    Accessor("BorderWidth", "Integer", Proc(Cell_GetBorderWidth), Proc(Cell_SetBorderWidth)),
    Accessor("IsExtended", "Boolean", Proc(Cell_GetIsExtended), nullptr),
    Accessor("Image", "DataGridPicture", Proc(Cell_GetImage), Proc(Cell_SetImage)),
    Accessor("Style", "DataGridStyle", Proc(Cell_GetStyle), Proc(Cell_SetStyle)),
    Accessor("Value", "Integer", Proc(Cell_GetValue), Proc(Cell_SetValue)),
    Accessor("Max", "Integer", Proc(Cell_GetMax), Proc(Cell_SetMax)),
    Accessor("Enabled", "Boolean", Proc(Cell_GetEnabled), Proc(Cell_SetEnabled)),
    Accessor("Checked", "Boolean", Proc(Cell_GetChecked), Proc(Cell_SetChecked)),
    Accessor("ControlLeftIndent", "Integer", Proc(Cell_GetControlLeftIndent),
             Proc(Cell_SetControlLeftIndent)),
    Accessor("ControlTopIndent", "Integer", Proc(Cell_GetControlTopIndent), Proc(Cell_SetControlTopIndent)),
    Accessor("FactoryType", "Integer", Proc(Cell_GetFactoryType), nullptr),
    Accessor("Marker", "DataGridMarker", Proc(Cell_GetMarker), Proc(Cell_SetMarker)),
};

// These do by number what the Style and Image properties do with objects. The number is looked up
// in InnerHandles; 0 leaves the style alone but clears the picture of an extended cell.
REALmethodDefinition gCellMethods[] = {
    Method(Proc(Cell_SetStyleInnerObjectPtr), "SetStyleInnerObjectPtr(ptr as Integer)"),
    Method(Proc(Cell_SetPictureInnerObjectPtr), "SetPictureInnerObjectPtr(ptr as Integer)"),
};

// CellCount has no setter, so assigning to it is not offered to scripts.
REALproperty gRowProperties[] = {
    Accessor("CellCount", "Integer", Proc(Row_GetCellCount), nullptr),
    Accessor("ItemData", "Variant", Proc(Row_GetItemData), Proc(Row_SetItemData)),
};

// A third argument is the setter that makes a method assignable: CellColSpan and CellText can
// stand on the left of an assignment with their index, while the rows without one can only be
// called.
REALmethodDefinition gRowMethods[] = {
    Method(Proc(Row_Constructor), "Constructor(owner as DataGrid)"),
    Method(Proc(Row_Cell), "Cell(x as integer) as DataGridCell"),
    Method(Proc(Row_CellColSpan), "CellColSpan(x as Integer) as Integer", Proc(Row_SetCellColSpan)),
    Method(Proc(Row_WritableCell), "WritableCell(x as Integer) as DataGridCell"),
    Method(Proc(Row_IsEmpty), "IsEmpty(x as Integer) as Boolean"),
    Method(Proc(Row_MakeCellExtended), "MakeCellExtended(x as Integer) as DataGridCell"),
    Method(Proc(Row_Recreate), "Recreate()"),
    Method(Proc(Row_RecreateCell), "RecreateCell(x as Integer,cellFactoryID as Integer) as DataGridCell"),
    Method(Proc(Row_CellText), "CellText(x as Integer) as String", Proc(Row_SetCellText)),
};

// All are read-only; a selection is changed through the methods in the next table.
REALproperty gSelectionProperties[] = {
    Accessor("RowCount", "Integer", Proc(Selection_GetRowCount), nullptr),
    Accessor("FirstSelectedRow", "Integer", Proc(Selection_GetFirstSelectedRow), nullptr),
    Accessor("LastSelectedRow", "Integer", Proc(Selection_GetLastSelectedRow), nullptr),
    Accessor("FirstSelectedColumn", "Integer", Proc(Selection_GetFirstSelectedColumn), nullptr),
    Accessor("LastSelectedColumn", "Integer", Proc(Selection_GetLastSelectedColumn), nullptr),
};

// Set exists with two and with four arguments. The parameters put the column before the row, while
// AddRows and RemoveRows take rows alone.
REALmethodDefinition gSelectionMethods[] = {
    Method(Proc(Selection_SelectedRow), "SelectedRow(index as Integer) as Integer"),
    Method(Proc(Selection_AddRows), "AddRows(firstRow as Integer,lastRow as Integer)"),
    Method(Proc(Selection_RemoveRows), "RemoveRows(firstRow as Integer,lastRow as Integer)"),
    Method(Proc(Selection_Set), "Set(column as Integer, row as Integer)"),
    Method(Proc(Selection_Set4),
           "Set(firstColumn as Integer, firstRow as Integer,lastColumn as Integer,lastRow as Integer)"),
    Method(Proc(Selection_Clear), "Clear()"),
    Method(Proc(Selection_RowIsSelected), "RowIsSelected(rowNumber as Integer) as Boolean"),
};

// Header and DefaultCell hand out cells but cannot be assigned, so a script changes the cell it
// receives rather than putting another in its place.
REALproperty gColumnProperties[] = {
    Accessor("CellFactoryID", "Integer", Proc(Column_GetCellFactoryID), Proc(Column_SetCellFactoryID)),
    Accessor("MinWidth", "Integer", Proc(Column_GetMinWidth), Proc(Column_SetMinWidth)),
    Accessor("Width", "Integer", Proc(Column_GetWidth), Proc(Column_SetWidth)),
    Accessor("Header", "DataGridCell", Proc(Column_GetHeader), nullptr),
    Accessor("Alignment", "Integer", Proc(Column_GetAlignment), Proc(Column_SetAlignment)),
    Accessor("ItemData", "Variant", Proc(Column_GetItemData), Proc(Column_SetItemData)),
    Accessor("DefaultCell", "DataGridCell", Proc(Column_GetDefaultCell), nullptr),
};

REALmethodDefinition gColumnMethods[] = {
    Method(Proc(Column_CopyDefaultCell), "CopyDefaultCell()"),
};

// Data gives nothing but the size of the block the host reserves for each object. It must be the
// same type that the class's functions ask DataOf for, or they would read past the block or
// misread it.
template <typename Data>
REALclassDefinition Class(const char* name, REALproc constructor, REALproc destructor,
                          REALproperty* properties, RBWord propertyCount, REALmethodDefinition* methods,
                          RBWord methodCount) {
    // Empty braces zero every member, so anything not set below reaches the host as 0 or null.
    REALclassDefinition definition{};
    definition.version = REAL_PLUGIN_INTERFACE_VERSION;
    definition.name = name;
    definition.dataSize = sizeof(Data);
    definition.constructor = constructor;
    definition.destructor = destructor;
    definition.properties = properties;
    definition.propertyCount = propertyCount;
    definition.methods = methods;
    definition.methodCount = methodCount;
    return definition;
}

} // namespace

// With no properties the table is null and its count 0; the two must always agree. CountOf takes
// the count from the array itself, so a row added to a table is picked up without another edit.
REALclassDefinition gIndexClass = Class<IndexData>("DataGridIndex", Proc(Index_Init), Proc(Index_Exit),
                                                   nullptr, 0, gIndexMethods, CountOf(gIndexMethods));
REALclassDefinition gPictureClass =
    Class<PictureHandleData>("DataGridPicture", Proc(Picture_Init), Proc(Picture_Exit), gPictureProperties,
                             CountOf(gPictureProperties), gPictureMethods, CountOf(gPictureMethods));
// There is no init function, but Style_Exit still runs when an object goes away, so it has to cope
// with a style object on which no constructor was called.
REALclassDefinition gStyleClass =
    Class<StyleHandleData>("DataGridStyle", nullptr, Proc(Style_Exit), gStyleProperties,
                           CountOf(gStyleProperties), gStyleMethods, CountOf(gStyleMethods));
// Neither init nor exit: no code runs when a marker goes away, so a field of MarkerData that owned
// a reference would need an exit function added here.
REALclassDefinition gMarkerClass =
    Class<MarkerData>("DataGridMarker", nullptr, nullptr, gMarkerProperties, CountOf(gMarkerProperties),
                      gMarkerMethods, CountOf(gMarkerMethods));
// Cells have no script constructor. Cell_Init leaves the handle empty, so a cell a script creates
// itself answers 0, false or none until plugin code attaches a real one; Cell_Exit drops the
// reference.
REALclassDefinition gCellClass =
    Class<CellHandleData>("DataGridCell", Proc(Cell_Init), Proc(Cell_Exit), gCellProperties,
                          CountOf(gCellProperties), gCellMethods, CountOf(gCellMethods));
// Unlike cells, rows can be built by a script, through the constructor that takes the owning grid.
REALclassDefinition gRowClass =
    Class<RowHandleData>("DataGridRow", Proc(Row_Init), Proc(Row_Exit), gRowProperties,
                         CountOf(gRowProperties), gRowMethods, CountOf(gRowMethods));
// No constructor is listed, so a script has no way here to tie a new selection object to a grid.
REALclassDefinition gSelectionClass = Class<SelectionHandleData>(
    "DataGridSelection", Proc(Selection_Init), Proc(Selection_Exit), gSelectionProperties,
    CountOf(gSelectionProperties), gSelectionMethods, CountOf(gSelectionMethods));
// Columns likewise have no script constructor; both functions are still needed, to start the
// handle data and to end it.
REALclassDefinition gColumnClass =
    Class<ColumnHandleData>("DataGridColumn", Proc(Column_Init), Proc(Column_Exit), gColumnProperties,
                            CountOf(gColumnProperties), gColumnMethods, CountOf(gColumnMethods));

} // namespace grid
