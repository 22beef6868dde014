#pragma once

namespace plugin {
class DataGrid;
}

// The design values the main window's grids share: a header, whole-row selection without area
// selection, grid lines #B4B4B4, white cells, #DEDEDE below the last row, selection #EBEBEB with
// every colour switch off, both scroll bars. Each grid adds its own shape.
struct GridShape {
    int cols;
    int rowHeight;
    bool showResizeGlyph;
};

void ApplyGridDesign(plugin::DataGrid& grid, const GridShape& shape);
