// Members of the companion classes, by class. Accessors take (instance, param[, value]);
// methods take the instance and their declared arguments. Objects and strings they answer
// hold one reference for the caller.
#pragma once

#include "pluginabi/PluginABI.h"

namespace grid {

// DataGridIndex
void Index_Init(REALobject self);
// The items NewIndexObject stores come from std::malloc, which pairs with std::free and not with
// delete[].
void Index_Exit(REALobject self);
// An index made from an empty list has a count of 0 and no block of items behind it.
RBInteger Index_Count(REALobject self);
RBInteger Index_Item(REALobject self, RBInteger n);

// DataGridRow
void Row_Init(REALobject self);
// A handle from NewRowObject carries two separate references, one on the row and one on the
// matrix; holdsMatrix marks the second.
void Row_Exit(REALobject self);
void Row_Constructor(REALobject self, REALcontrolInstance owner);
REALobject Row_Cell(REALobject self, RBInteger x);
// The span belongs to one cell of the row, so x is a declared argument and the pair are methods
// rather than a property.
RBInteger Row_CellColSpan(REALobject self, RBInteger x);
void Row_SetCellColSpan(REALobject self, RBInteger x, RBInteger span);
REALobject Row_WritableCell(REALobject self, RBInteger x);
RBBoolean Row_IsEmpty(REALobject self, RBInteger x);
REALobject Row_MakeCellExtended(REALobject self, RBInteger x);
void Row_Recreate(REALobject self);
REALobject Row_RecreateCell(REALobject self, RBInteger x, RBInteger factoryId);
REALstring Row_CellText(REALobject self, RBInteger x);
void Row_SetCellText(REALobject self, RBInteger x, REALstring text);
// The RBWord is the accessor's param; it is left unnamed where the property needs no selector.
RBInteger Row_GetCellCount(REALobject self, RBWord);
REALobject Row_GetItemData(REALobject self, RBWord);
void Row_SetItemData(REALobject self, RBWord, REALobject value);

// DataGridPicture
void Picture_Init(REALobject self);
// A handle made by NewPictureObject holds one reference on its inner picture, which has to be
// given back when the instance goes.
void Picture_Exit(REALobject self);
void Picture_Constructor(REALobject self, REALpicture picture);
// A digit at the end of a name is the number of declared arguments after the instance, which keeps
// overloads of one host method apart: here picture, left and top make 3.
void Picture_Constructor3(REALobject self, REALpicture picture, RBInteger left, RBInteger top);
REALpicture Picture_GetPicture(REALobject self, RBWord);
RBInteger Picture_GetLeft(REALobject self, RBWord);
RBInteger Picture_GetTop(REALobject self, RBWord);
// Answers an integer where other members hand out objects, so no host reference travels with it.
RBInteger Picture_GetInnerObjectPtr(REALobject self, RBWord);

// DataGridStyle
void Style_Exit(REALobject self);
// Styles have no init function here: the zero-filled data from the host already counts as an empty
// handle.
void Style_Constructor(REALobject self, REALstring fontName, RBInteger fontSize);
void Style_Constructor3(REALobject self, REALstring fontName, RBInteger fontSize, RBColor textColor);
void Style_ConstructorFrom(REALobject self, REALobject baseStyle);
void Style_Mutate(REALobject self);
REALstring Style_GetFontName(REALobject self, RBWord);
void Style_SetFontName(REALobject self, RBWord, REALstring value);
RBInteger Style_GetFontSize(REALobject self, RBWord);
void Style_SetFontSize(REALobject self, RBWord, RBInteger value);
RBBoolean Style_GetFontBold(REALobject self, RBWord);
void Style_SetFontBold(REALobject self, RBWord, RBBoolean value);
RBBoolean Style_GetFontItalic(REALobject self, RBWord);
void Style_SetFontItalic(REALobject self, RBWord, RBBoolean value);
RBBoolean Style_GetFontUnderline(REALobject self, RBWord);
void Style_SetFontUnderline(REALobject self, RBWord, RBBoolean value);
// Colours cross this boundary in the host's 0xRRGGBB form, while the grid works with 16-bit
// components. Under the rule in ColorRule.h a byte of 128 becomes 32896 and comes back as 128.
RBColor Style_GetTextColor(REALobject self, RBWord);
void Style_SetTextColor(REALobject self, RBWord, RBColor value);
RBInteger Style_GetInnerObjectPtr(REALobject self, RBWord);
RBColor Style_GetBackColor(REALobject self, RBWord);
void Style_SetBackColor(REALobject self, RBWord, RBColor value);
// Asked separately from the colour, since 0 is black and so cannot also mean that there is no
// background.
RBBoolean Style_GetHasBackColor(REALobject self, RBWord);
void Style_SetHasBackColor(REALobject self, RBWord, RBBoolean value);

// DataGridMarker
void Marker_Constructor(REALobject self);
// Marker data is a colour and a byte with no references in it, so there is no exit function to
// match the constructors.
void Marker_Constructor1(REALobject self, RBColor colour);
void Marker_Constructor2(REALobject self, RBColor colour, RBInteger placement);
// Only the placement has accessors: the host reads and writes the colour directly in MarkerData,
// which is why that field has to stay at byte 0.
RBInteger Marker_GetPlacement(REALobject self, RBWord);
// MarkerData keeps the placement in one unsigned byte, which can hold 0 to 255.
void Marker_SetPlacement(REALobject self, RBWord, RBInteger value);

// DataGridCell
void Cell_Init(REALobject self);
void Cell_Exit(REALobject self);
REALstring Cell_GetText(REALobject self, RBWord);
void Cell_SetText(REALobject self, RBWord, REALstring value);
// The parameter is named here because it picks the indent, which lets several properties share one
// getter and one setter.
RBInteger Cell_GetIndent(REALobject self, RBWord which);
void Cell_SetIndent(REALobject self, RBWord which, RBInteger value);
RBInteger Cell_GetAlignment(REALobject self, RBWord);
void Cell_SetAlignment(REALobject self, RBWord, RBInteger value);
// As with the indents, the parameter picks the border that is meant.
RBBoolean Cell_GetBorder(REALobject self, RBWord which);
void Cell_SetBorder(REALobject self, RBWord which, RBBoolean value);
RBColor Cell_GetBorderColor(REALobject self, RBWord);
void Cell_SetBorderColor(REALobject self, RBWord, RBColor value);
RBInteger Cell_GetBorderWidth(REALobject self, RBWord);
void Cell_SetBorderWidth(REALobject self, RBWord, RBInteger value);
// There is no setter beside it, so the property can only be read.
RBBoolean Cell_GetIsExtended(REALobject self, RBWord);
REALobject Cell_GetImage(REALobject self, RBWord);
void Cell_SetImage(REALobject self, RBWord, REALobject picture);
REALobject Cell_GetStyle(REALobject self, RBWord);
void Cell_SetStyle(REALobject self, RBWord, REALobject style);
RBInteger Cell_GetValue(REALobject self, RBWord);
void Cell_SetValue(REALobject self, RBWord, RBInteger value);
RBInteger Cell_GetMax(REALobject self, RBWord);
void Cell_SetMax(REALobject self, RBWord, RBInteger value);
RBBoolean Cell_GetEnabled(REALobject self, RBWord);
void Cell_SetEnabled(REALobject self, RBWord, RBBoolean value);
RBBoolean Cell_GetChecked(REALobject self, RBWord);
void Cell_SetChecked(REALobject self, RBWord, RBBoolean value);
RBInteger Cell_GetControlLeftIndent(REALobject self, RBWord);
void Cell_SetControlLeftIndent(REALobject self, RBWord, RBInteger value);
RBInteger Cell_GetControlTopIndent(REALobject self, RBWord);
void Cell_SetControlTopIndent(REALobject self, RBWord, RBInteger value);
RBInteger Cell_GetFactoryType(REALobject self, RBWord);
REALobject Cell_GetMarker(REALobject self, RBWord);
void Cell_SetMarker(REALobject self, RBWord, REALobject marker);
// Without the RBWord of an accessor this is a method, and it takes an integer in place of a
// DataGridStyle instance.
void Cell_SetStyleInnerObjectPtr(REALobject self, RBInteger handle);
void Cell_SetPictureInnerObjectPtr(REALobject self, RBInteger handle);

// DataGridSelection
void Selection_Init(REALobject self);
// The handle holds references of two kinds, a host lock on the control and a counted reference on
// the model, and each has to be released in its own way.
void Selection_Exit(REALobject self);
RBInteger Selection_GetRowCount(REALobject self, RBWord);
// The selection model counts rows and columns from 1, so 0 is free to say that there is none.
RBInteger Selection_GetFirstSelectedRow(REALobject self, RBWord);
RBInteger Selection_GetLastSelectedRow(REALobject self, RBWord);
RBInteger Selection_GetFirstSelectedColumn(REALobject self, RBWord);
RBInteger Selection_GetLastSelectedColumn(REALobject self, RBWord);
RBInteger Selection_SelectedRow(REALobject self, RBInteger index);
void Selection_AddRows(REALobject self, RBInteger firstRow, RBInteger lastRow);
void Selection_RemoveRows(REALobject self, RBInteger firstRow, RBInteger lastRow);
// The column comes before the row, here and in Selection_Set4. Both are plain integers, so swapped
// arguments still compile.
void Selection_Set(REALobject self, RBInteger column, RBInteger row);
void Selection_Set4(REALobject self, RBInteger firstColumn, RBInteger firstRow, RBInteger lastColumn,
                    RBInteger lastRow);
void Selection_Clear(REALobject self);
RBBoolean Selection_RowIsSelected(REALobject self, RBInteger row);

// DataGridColumn
void Column_Init(REALobject self);
void Column_Exit(REALobject self);
RBInteger Column_GetCellFactoryID(REALobject self, RBWord);
void Column_SetCellFactoryID(REALobject self, RBWord, RBInteger value);
RBInteger Column_GetMinWidth(REALobject self, RBWord);
void Column_SetMinWidth(REALobject self, RBWord, RBInteger value);
RBInteger Column_GetWidth(REALobject self, RBWord);
// The order of the two setters matters, as the width is checked only against the minimum in force
// at the call: minimum 80 and then width 50 gives 80, while width 50 and then minimum 80 leaves
// 50.
void Column_SetWidth(REALobject self, RBWord, RBInteger value);
REALobject Column_GetHeader(REALobject self, RBWord);
RBInteger Column_GetAlignment(REALobject self, RBWord);
void Column_SetAlignment(REALobject self, RBWord, RBInteger value);
REALobject Column_GetItemData(REALobject self, RBWord);
void Column_SetItemData(REALobject self, RBWord, REALobject value);
// The handle shares the cell the column has at this moment. After Column_CopyDefaultCell the
// column uses another cell, while handles taken earlier keep the former one.
REALobject Column_GetDefaultCell(REALobject self, RBWord);
void Column_CopyDefaultCell(REALobject self);

} // namespace grid
