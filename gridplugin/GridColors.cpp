/*
 * Turns the grid's colour properties into the RGB values its offscreen palette holds, and resets
 * column widths, selection and scroll positions. A palette entry takes the property's colour when
 * the matching Has flag is set and a default grey otherwise. The palette is a computed copy, so a
 * changed property shows only after one of the colour functions has run again.
 */
#include "gridplugin/CMatrix.h"
#include "gridplugin/COffscreenDC.h"
#include "gridplugin/EObject.h"
#include "gridplugin/ESelectionModel.h"
#include "gridplugin/GridControl.h"
#include "gridplugin/HostApi.h"
#include "gridplugin/PluginGlobals.h"

namespace grid {

namespace {
constexpr uint16_t kDefaultSelectionGrey = 0xEBEB;
constexpr uint16_t kDefaultBackGrey = 0xDEDE;
constexpr uint16_t kDefaultGridLineGrey = 0xB400; // not 0xB4B4: the default differs from the colour
} // namespace

void SetSelectionColor(TableControlData* data) {
    // Hosts before 5.5 always count as active, so the inactive colour is never used there.
    // HasFocus must be up to date before this call.
    const bool active = Globals().hostVersion < 5.5 || (host::ControlActive(data->Control) && data->HasFocus);
    RGBColor fill = Grey(kDefaultSelectionGrey);
    // The two colours do not stand in for each other: an active grid without its own colour gets
    // the grey even if an inactive colour is set.
    if (active && data->HasSelectionColor)
        fill = IntToRGB(data->SelectionColor);
    else if (!active && data->HasInactiveSelectionColor)
        fill = IntToRGB(data->InactiveSelectionColor);
    data->Offscreen->SelectionRGB = fill;
}

void UpdateStdColors(TableControlData* data, bool redraw) {
    COffscreenDC* palette = data->Offscreen;
    SetSelectionColor(data);
    palette->EvenBackRGB = data->HasBackColor ? IntToRGB(data->EvenBackColor) : Grey(kDefaultBackGrey);
    palette->OddBackRGB = data->HasBackColor ? IntToRGB(data->OddBackColor) : Grey(kDefaultBackGrey);
    palette->GridLineRGB =
        data->HasCellGridLineColor ? IntToRGB(data->GridLineColor) : Grey(kDefaultGridLineGrey);
    palette->OutOfBoundsGridLineRGB = data->HasOutOfBoundsGridLineColor
                                          ? IntToRGB(data->OutOfBoundsGridLineColor)
                                          : Grey(kDefaultGridLineGrey);
    if (redraw && data->Matrix)
        host::InvalidateControl(data->Control);
}

void RecalcColumnWidths(TableControlData* data) {
    CMatrix* matrix = data->Matrix;
    if (!matrix || matrix->ColumnCount() == 0)
        return;
    // The division rounds down: a DataWidth of 299 over 3 columns gives (299 + 1) / 3 = 100. The
    // check for zero columns above protects it.
    const int32_t share = data->DefaultColumnWidth != 0 ? data->DefaultColumnWidth
                                                        : (data->DataWidth + 1) / matrix->ColumnCount();
    for (int32_t c = 0; c < matrix->ColumnCount(); ++c) {
        // Width 0 means not yet sized; a column that already has a width keeps it.
        if (matrix->ColumnAt(c)->width == 0)
            matrix->ColumnAt(c)->width = static_cast<int16_t>(share);
    }
}

void ResetSelectionVariables(TableControlData* data) {
    data->SelectionModel->ClearSelection();
    data->VScrollValue = 1;
    data->HScrollValue = 1;
}

} // namespace grid
