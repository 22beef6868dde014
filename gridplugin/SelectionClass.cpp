// DataGridSelection: the owner's view of a grid's selection model.
#include "gridplugin/ClassDefinitions.h"
#include "gridplugin/CompanionData.h"
#include "gridplugin/CompanionMembers.h"
#include "gridplugin/EventRaise.h"
#include "gridplugin/GridControl.h"
#include "gridplugin/HostApi.h"
#include "gridplugin/RegionSelectionModel.h"

#include <new>
#include <utility>

namespace grid {

namespace {

// Typed access to the instance's own data, looked up through the class definition. The result can
// be null, which ModelOf checks for.
SelectionHandleData* SelectionData(REALobject self) {
    return DataOf<SelectionHandleData>(self, gSelectionClass);
}

// Null when the instance has no data or holds no model, as after Selection_Exit. The getters then
// answer 0 or false and the changing methods do nothing.
ESelectionModel* ModelOf(REALobject self) {
    const SelectionHandleData* data = SelectionData(self);
    return data ? data->model : nullptr;
}

// Adding and removing ranges of rows needs a model that selects entire rows and is a
// RegionSelectionModel. For any other model this gives null, so Selection_AddRows and
// Selection_RemoveRows leave the selection alone and raise no event.
RegionSelectionModel* RowModelOf(REALobject self) {
    ESelectionModel* model = ModelOf(self);
    return model && model->selectEntireRow ? dynamic_cast<RegionSelectionModel*>(model) : nullptr;
}

// Shows the new selection when the grid's page is shown, then tells the owner.
void SelectionChanged(REALobject self) {
    // The data is used without a null check because callers come here only after finding a model
    // in it.
    REALcontrolInstance control = SelectionData(self)->control;
    TableControlData* grid = ControlData(control);
    if (host::TabPanelVisible(control))
        RunRefresh(grid);
    RaiseEvent(grid, kSelectionChanged);
}

} // namespace

// Builds the struct in memory the instance already has, so Selection_Exit gives back only what the
// fields refer to, not the struct itself.
void Selection_Init(REALobject self) {
    new (SelectionData(self)) SelectionHandleData{};
}

// Each field is emptied before its reference is given up, so the data never points at a model or
// control that this object no longer holds.
void Selection_Exit(REALobject self) {
    SelectionHandleData* data = SelectionData(self);
    if (ESelectionModel* model = std::exchange(data->model, nullptr))
        model->RemoveReference();
    host::UnlockObject(std::exchange(data->control, nullptr));
}

RBInteger Selection_GetRowCount(REALobject self, RBWord) {
    ESelectionModel* model = ModelOf(self);
    return model ? model->Count() : 0;
}

// Rows count from 1, so 0 means that there is no row to name. Callers test for a value below 1.
RBInteger Selection_GetFirstSelectedRow(REALobject self, RBWord) {
    ESelectionModel* model = ModelOf(self);
    return model ? model->SelectedRowStart() : 0;
}

RBInteger Selection_GetLastSelectedRow(REALobject self, RBWord) {
    ESelectionModel* model = ModelOf(self);
    return model ? model->SelectedRowFinish() : 0;
}

RBInteger Selection_GetFirstSelectedColumn(REALobject self, RBWord) {
    ESelectionModel* model = ModelOf(self);
    return model ? model->SelectedColumnStart() : 0;
}

RBInteger Selection_GetLastSelectedColumn(REALobject self, RBWord) {
    ESelectionModel* model = ModelOf(self);
    return model ? model->SelectedColumnFinish() : 0;
}

// The index goes to the model unchanged; any range check is the model's.
RBInteger Selection_SelectedRow(REALobject self, RBInteger index) {
    ESelectionModel* model = ModelOf(self);
    return model ? model->GetSelectedItem(index) : 0;
}

// Whole rows are selected, so column 1 stands at both ends of the range: rows 3 to 5 become Add(1,
// 3, 1, 5). The redraw and the event follow only when the model answers true.
void Selection_AddRows(REALobject self, RBInteger firstRow, RBInteger lastRow) {
    RegionSelectionModel* model = RowModelOf(self);
    if (model && model->Add(1, firstRow, 1, lastRow))
        SelectionChanged(self);
}

void Selection_RemoveRows(REALobject self, RBInteger firstRow, RBInteger lastRow) {
    RegionSelectionModel* model = RowModelOf(self);
    if (model && model->Remove(firstRow, lastRow))
        SelectionChanged(self);
}

// One cell is a range whose two corners coincide: column 2, row 7 becomes Select(2, 7, 2, 7).
// Unlike adding rows, this works with either kind of model.
void Selection_Set(REALobject self, RBInteger column, RBInteger row) {
    ESelectionModel* model = ModelOf(self);
    if (model && model->Select(column, row, column, row))
        SelectionChanged(self);
}

// Each corner is given as column, then row, the reverse of the usual row-first order, so keep the
// arguments in step with Select.
void Selection_Set4(REALobject self, RBInteger firstColumn, RBInteger firstRow, RBInteger lastColumn,
                    RBInteger lastRow) {
    ESelectionModel* model = ModelOf(self);
    if (model && model->Select(firstColumn, firstRow, lastColumn, lastRow))
        SelectionChanged(self);
}

void Selection_Clear(REALobject self) {
    ESelectionModel* model = ModelOf(self);
    // An empty selection is left as it is, so clearing twice redraws and raises the event only
    // once.
    if (model && model->Count() >= 1) {
        model->ClearSelection();
        SelectionChanged(self);
    }
}

RBBoolean Selection_RowIsSelected(REALobject self, RBInteger row) {
    ESelectionModel* model = ModelOf(self);
    return model && model->RowIsSelected(row);
}

} // namespace grid
