/*
 * Shows a grid in a widget of fixed size and renders it to an image whose colours a test can tell
 * apart. The constructor installs the theme backend and builds the widget, Open opens the grid and
 * sets the colours, and Render draws. The theme backend is global state, which the destructor puts
 * back.
 */
#include "tests/plugin/HostedGrid.h"

#include "platform/graphics/Theme.h"

namespace gridtest {

// The comma expression loads the plug-in for its effect. loaded is declared before grid, so the
// library is there when the grid is constructed.
HostedGrid::HostedGrid(int width, int height, bool recordTheme) : loaded((Grid(), true)) {
    if (recordTheme)
        platform::graphics::SetThemeBackend(&theme);
    view = std::make_unique<plugin::HostedControl>(grid, nullptr);
    view->resize(width, height);
}

HostedGrid::~HostedGrid() {
    // The widget refers to the grid and goes first. The backend is reset last, but before the
    // theme member it points to is destroyed.
    view.reset();
    grid.Close();
    platform::graphics::SetThemeBackend(nullptr);
}

void HostedGrid::Open() {
    grid.Open();
    // The mask drops the alpha byte: 0xFFC0FFC0 becomes 0xC0FFC0.
    Set("CellOddColor", kOddCell & 0xFFFFFF);
    Set("CellEvenColor", kEvenCell & 0xFFFFFF);
    Set("GridLineColor", kGridLine & 0xFFFFFF);
    SetFlag("HasCellGridLineColor", true);
    Set("OddBackColor", kOddBack & 0xFFFFFF);
    Set("EvenBackColor", kEvenBack & 0xFFFFFF);
    SetFlag("HasBackColor", true);
    Set("OutOfBoundsGridLineColor", kOutOfBoundsLine & 0xFFFFFF);
    SetFlag("HasOutOfBoundsGridLineColor", true);
    // The test window is not focused, so the inactive selection colour is the one drawn.
    Set("InactiveSelectionColor", kSelection & 0xFFFFFF);
    SetFlag("HasInactiveSelectionColor", true);
    Set("SelectionColor", kSelection & 0xFFFFFF);
    SetFlag("HasSelectionColor", true);
}

void HostedGrid::Set(const char* property, int value) const {
    Property("DataGrid", property).SetInteger(grid.Instance(), value);
}

void HostedGrid::SetFlag(const char* property, bool value) const {
    Property("DataGrid", property).SetBoolean(grid.Instance(), value);
}

QImage HostedGrid::Render() {
    view->RenderNow();
    // A deep copy, so a later Render does not change an image the test keeps for comparison.
    return view->BackingImage().copy();
}

} // namespace gridtest
