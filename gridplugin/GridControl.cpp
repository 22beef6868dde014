/*
 * Carries a grid through its life and answers the host's state and focus callbacks. Grid_Init
 * builds the control data in place with its defaults, and Grid_Open then creates the row store
 * from the properties and picks the refresh routine. Grid_Close gives up the store, scroll bars
 * and header picture, while the palette, selection model and font strings stay until Grid_Dispose.
 * The focus callbacks update the selection colour before they redraw, since painting reads it from
 * the palette.
 */
#include "gridplugin/GridControl.h"

#include "gridplugin/ClassDefinitions.h"
#include "gridplugin/CMatrix.h"
#include "gridplugin/COffscreenDC.h"
#include "gridplugin/CScrollbar.h"
#include "gridplugin/EFlatSelectionModel.h"
#include "gridplugin/EventRaise.h"
#include "gridplugin/GridEvent.h"
#include "gridplugin/GridInput.h"
#include "gridplugin/GridPainting.h"
#include "gridplugin/HostApi.h"
#include "gridplugin/PluginGlobals.h"

#include <new>
#include <utility>

namespace grid {

namespace {

REALstring MakeString(const char* text) {
    return host::BuildString(text, -1);
}

// Each call gives a separate style, so making the header's bold leaves the cells' style as it was.
CStyle* NewStartupStyle(const TableControlData* data) {
    return new CStyle(data->StartupMacFont, static_cast<int16_t>(data->StartupMacFontSize), 0);
}

// Gives back the grid's count on its row store. Row handles may keep the store alive, so
// it forgets the grid, which it may outlive.
void ReleaseMatrix(TableControlData* data) {
    // The field is cleared before the reference is dropped, so code reached from the release
    // already finds the grid without a store.
    if (CMatrix* matrix = std::exchange(data->Matrix, nullptr)) {
        matrix->control = nullptr;
        matrix->RemoveMatrixReference();
    }
}

// Takes the pointer by reference and empties it first, so a second call on the same field does
// nothing. Grid_Dispose relies on this after Grid_Close has released the bars.
template <typename T> void Release(T*& object) {
    if (T* old = std::exchange(object, nullptr))
        old->RemoveReference();
}

} // namespace

TableControlData* ControlData(REALcontrolInstance control) {
    return DataOf<TableControlData>(control, gGridControl);
}

void Grid_Init(REALcontrolInstance control) {
    // Placement new: the storage belongs to the host, so only the object is constructed here. The
    // empty braces zero the members that have no initializer of their own, and the lines below set
    // just the defaults that differ.
    auto* data = new (ControlData(control)) TableControlData{};
    data->HScrollValue = 0;
    data->VScrollValue = 1;
    data->OddBackColor = 0xDEDEDE;
    data->SelectionColor = 0xEBEBEB;
    data->GridLineColor = 0xB4B4B4;
    data->OutOfBoundsGridLineColor = 0xB4B4B4;
    data->CellOddColor = 0xFFFFFF;
    data->Cols = 3;
    data->RowsValue = 3;
    data->DefaultRowHeightValue = 16;
    data->UseFocusRing = true;
    data->GetFocusOnClick = true;
    data->HorizontalGrid = true;
    data->VerticalGrid = true;
    data->CornerBtnEnabled = true;
    data->RenderSortOrder = true;
    data->HasHeader = true;
    data->StartupMacFont = MakeString("Geneva");
    data->StartupWin32Font = MakeString("System");
    data->StartupLinuxFont = MakeString("Geneva");
    data->StartupMacFontSize = 10;
    data->StartupWin32FontSize = 10;
    data->StartupLinuxFontSize = 9;
    data->HorizontalScrollbar = true;
    data->VerticalScrollbar = true;
    data->CellEvenColor = 0xFFFFFF;
    data->InactiveSelectionColor = 0xEBEBEB;
    data->EvenBackColor = 0xDEDEDE;
    // The palette must exist before UpdateStdColors writes to it at the end of this function.
    data->Offscreen = new COffscreenDC();
    data->SelectionModel = new EFlatSelectionModel();
    GridHeader_Init(data->Header, control);
    data->Control = control;
    // Nothing can be drawn before Grid_Open has made a row store, so refreshing is a no-op until
    // then.
    data->RefreshHandler = RefreshNone;
    UpdateStdColors(data, false);
}

void Grid_Dispose(REALcontrolInstance control) {
    TableControlData* data = ControlData(control);
    // The tracked cell is let go while the row store still exists.
    SetTrackedCell(data, nullptr);
    ReleaseMatrix(data); // destroyed without being closed
    Release(data->HorizontalBar);
    Release(data->VerticalBar);
    GridHeader_Dispose(data->Header);
    Release(data->SelectionModel);
    host::UnlockString(std::exchange(data->StartupMacFont, nullptr));
    host::UnlockString(std::exchange(data->StartupWin32Font, nullptr));
    host::UnlockString(std::exchange(data->StartupLinuxFont, nullptr));
    Release(data->Offscreen);
    while (data->DrawDepth > 0)
        EndDraw(data);
    // Counterpart of the placement new in Grid_Init: it runs the destructor without freeing the
    // host's memory.
    data->~TableControlData();
}

void Grid_Open(REALcontrolInstance control) {
    TableControlData* data = ControlData(control);
    // Handlers is indexed by GridEvent, so its slots follow the order of gGridEvents.
    for (int i = 0; i < kGridEventCount; ++i)
        data->Handlers[i] = host::EventInstance(control, &gGridEvents[i]);
    data->ControlCreatedRaised = false;
    data->MetricsDirty = true;
    data->SavedClip = nullptr;

    CStyle* defaultStyle = NewStartupStyle(data);
    CStyle* headerStyle = NewStartupStyle(data);
    headerStyle->bold = true;
    headerStyle->ReconstructStyle();
    // Drops the store of an earlier opening, if there is one, before its pointer is overwritten.
    ReleaseMatrix(data);
    data->Matrix = new CMatrix(defaultStyle, headerStyle, data);
    data->Matrix->MatrixSetCols(data->Cols, 0);
    data->Matrix->MatrixSetRows(data->RowsValue, true);
    data->Matrix->MaxRowHeight = data->DefaultRowHeightValue;
    data->Matrix->defaultRowHeight = static_cast<int16_t>(data->DefaultRowHeightValue);

    // Grid_Init filled the palette from the defaults; the properties may have been set since.
    UpdateStdColors(data, false);
    data->DataWidth = 0;
    // Also moves HScrollValue from the 0 of Grid_Init to 1, the first column.
    ResetSelectionVariables(data);

    // Outside a running program, hosts above this version get a grid that is locked and does not
    // redraw.
    if (!host::InRuntime() && Globals().hostVersion > 2000.0) {
        data->LockDrawing = true;
        data->RefreshHandler = RefreshNone;
    } else {
        // The choice follows LiveScroll as it stands when the grid opens.
        data->RefreshHandler = data->LiveScroll ? RefreshComposite : RefreshMain;
    }
    GridHeader_Init(data->Header, control);
    // The header strip's picture is sized by the drawing code at its first layout.
}

void Grid_Close(REALcontrolInstance control) {
    TableControlData* data = ControlData(control);
    SetTrackedCell(data, nullptr);
    Release(data->HorizontalBar);
    Release(data->VerticalBar);
    data->ControlCreatedRaised = false;
    ReleaseMatrix(data);
    GridHeader_Dispose(data->Header);
}

// changedBits is a mask, so one call may carry several changes and each is tested separately.
void Grid_StateChanged(REALcontrolInstance control, uint32_t changedBits) {
    TableControlData* data = ControlData(control);
    // Nothing until the first paint has made the scroll bars.
    if (!data->HorizontalBar || !data->VerticalBar)
        return;
    if (changedBits & REAL_STATE_ACTIVATION)
        SetSelectionColor(data);
    if (changedBits & REAL_STATE_ENABLED) {
        const bool enabled = host::ControlEnabled(control);
        data->HorizontalBar->SetEnabled(enabled);
        data->VerticalBar->SetEnabled(enabled);
    }
    if (changedBits & REAL_STATE_VISIBILITY) {
        // A bar shows only if its property asks for it and both the control and its tab panel are
        // visible.
        const bool shown = host::ControlVisible(control) && host::TabPanelVisible(control);
        data->HorizontalBar->SetVisible(data->HorizontalScrollbar && shown);
        data->VerticalBar->SetVisible(data->VerticalScrollbar && shown);
    }
    // The scroll bars are made later than the store, but resizing needs the store itself, so it is
    // checked too.
    if ((changedBits & REAL_STATE_BOUNDS) && data->Matrix)
        Grid_Resized(control, data);
}

RBBoolean Grid_AcceptFocus(REALcontrolInstance control) {
    return host::ControlEnabled(control);
}

// The order matters: HasFocus decides the selection colour, the refresh paints with that colour,
// and the focus mark is drawn after the refresh so that it is not painted over. The event comes
// last, when the grid already shows its new state.
void Grid_GotFocus(REALcontrolInstance control) {
    TableControlData* data = ControlData(control);
    data->HasFocus = true;
    SetSelectionColor(data);
    RunRefresh(data);
    DrawFocus(data, true);
    RaiseEvent(data, kGotFocus);
}

// Keeps the order of Grid_GotFocus, with HasFocus false before the colour is chosen.
void Grid_LostFocus(REALcontrolInstance control) {
    TableControlData* data = ControlData(control);
    data->HasFocus = false;
    SetSelectionColor(data);
    RunRefresh(data);
    DrawFocus(data, false);
    RaiseEvent(data, kLostFocus);
}

} // namespace grid
