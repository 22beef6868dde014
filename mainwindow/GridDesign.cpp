/*
 * Gives a grid its starting properties by name: the few that differ between grids come from the
 * shape, and the rest are the same for each grid passed in.
 */
#include "mainwindow/GridDesign.h"

#include "platform/plugin/DataGrid.h"

// The property names are plain strings, so the compiler does not catch a misspelt one. Each must
// match the grid's own property name exactly.
void ApplyGridDesign(plugin::DataGrid& grid, const GridShape& shape) {
    grid.SetInteger("Cols", shape.cols);
    grid.SetInteger("Rows", 3); // the first load replaces it with the record count
    grid.SetInteger("DefaultRowHeight", shape.rowHeight);
    // No common width is given; the columns get theirs through SetWidth when the grid reports that
    // it was created.
    grid.SetInteger("DefaultColumnWidth", 0);
    grid.SetInteger("FreezeCols", 0);
    for (const char* on :
         {"HasHeader", "SelectEntireRow", "HorizontalGrid", "VerticalGrid", "HorizontalScrollbar",
          "VerticalScrollbar", "CornerBtnEnabled", "GetFocusOnClick", "UseFocusRing", "RenderSortOrder"})
        grid.SetBoolean(on, true);
    for (const char* off : {"AreaSelection", "LiveScroll", "PopupMenuCellFullSensitivity", "HasBackColor",
                            "HasCellGridLineColor", "HasHeaderBackColor", "HasInactiveSelectionColor",
                            "HasOutOfBoundsGridLineColor", "HasSelectedTextColor", "HasSelectionColor"})
        grid.SetBoolean(off, false);
    grid.SetBoolean("ShowResizeGlyph", shape.showResizeGlyph);
    grid.SetInteger("CellEvenColor", 0xFFFFFF);
    grid.SetInteger("CellOddColor", 0xFFFFFF);
    grid.SetInteger("EvenBackColor", 0xDEDEDE);
    grid.SetInteger("OddBackColor", 0xDEDEDE);
    grid.SetInteger("GridLineColor", 0xB4B4B4);
    grid.SetInteger("OutOfBoundsGridLineColor", 0xB4B4B4);
    grid.SetInteger("SelectionColor", 0xEBEBEB);
    grid.SetInteger("InactiveSelectionColor", 0xEBEBEB);
    grid.SetInteger("SelectedTextColor", 0x000000);
    // All three font pairs are set whatever the platform, with no choice made here. The Linux size
    // is 9, the other two are 10.
    grid.SetString("StartupMacFont", QStringLiteral("Geneva"));
    grid.SetInteger("StartupMacFontSize", 10);
    grid.SetString("StartupWin32Font", QStringLiteral("System"));
    grid.SetInteger("StartupWin32FontSize", 10);
    grid.SetString("StartupLinuxFont", QStringLiteral("Geneva"));
    grid.SetInteger("StartupLinuxFontSize", 9);
}
