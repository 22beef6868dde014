/*
 * Builds the host instances through which host code reaches the grid's inner objects. The host
 * creates an instance of a class kept in Globals(), DataOf finds the data inside it, and
 * references are added before the pointers are stored there. If the host makes no instance, DataOf
 * gives null, so no reference is taken and null goes back to the caller. An index is the
 * exception: it gets a copy of the numbers and shares nothing.
 */
#include "gridplugin/CompanionObjects.h"

#include "gridplugin/CColumn.h"
#include "gridplugin/ClassDefinitions.h"
#include "gridplugin/CMatrix.h"
#include "gridplugin/CompanionData.h"
#include "gridplugin/ESelectionModel.h"
#include "gridplugin/HostApi.h"
#include "gridplugin/PluginGlobals.h"

#include <cstdlib>
#include <cstring>

namespace grid {

namespace {
// The pointer to member names the field to fill, so one body serves the cell, column, style and
// picture handles.
template <typename Data, typename Inner>
REALobject Wrap(Inner* inner, REALclassRef cls, const REALclassDefinition& definition, Inner* Data::*field) {
    if (!inner)
        return nullptr;
    REALobject object = host::CreateInstance(cls);
    if (Data* data = DataOf<Data>(object, definition)) {
        inner->AddReference();
        data->*field = inner;
    }
    return object;
}
} // namespace

REALobject NewCellObject(CCell* cell) {
    return Wrap(cell, Globals().cellClass, gCellClass, &CellHandleData::cell);
}

REALobject NewColumnObject(CColumn* column) {
    return Wrap(column, Globals().columnClass, gColumnClass, &ColumnHandleData::column);
}

REALobject NewStyleObject(CStyle* style) {
    return Wrap(style, Globals().styleClass, gStyleClass, &StyleHandleData::style);
}

REALobject NewPictureObject(CPicture* picture) {
    return Wrap(picture, Globals().pictureClass, gPictureClass, &PictureHandleData::picture);
}

REALobject NewRowObject(CRow* row, CMatrix* matrix) {
    if (!row || !matrix)
        return nullptr;
    REALobject object = host::CreateInstance(Globals().rowClass);
    if (auto* data = DataOf<RowHandleData>(object, gRowClass)) {
        row->AddReference();
        matrix->AddMatrixReference();
        data->row = row;
        data->matrix = matrix;
        // Records that this handle took a matrix reference, so that it can be given back later.
        data->holdsMatrix = true;
    }
    return object;
}

// Control and model are held separately, so the stored model stays valid even if the control moves
// on to another one.
REALobject NewSelectionObject(REALcontrolInstance control, ESelectionModel* model) {
    if (!control || !model)
        return nullptr;
    REALobject object = host::CreateInstance(Globals().selectionClass);
    if (auto* data = DataOf<SelectionHandleData>(object, gSelectionClass)) {
        host::LockObject(control);
        model->AddReference();
        data->control = control;
        data->model = model;
    }
    return object;
}

REALobject NewIndexObject(const std::vector<int32_t>& items) {
    REALobject object = host::CreateInstance(Globals().indexClass);
    if (auto* data = DataOf<IndexData>(object, gIndexClass)) {
        // An empty list gets no block, only the count of 0. Three numbers would take a block of 12
        // bytes.
        if (!items.empty()) {
            data->items = static_cast<int32_t*>(std::malloc(items.size() * sizeof(int32_t)));
            std::memcpy(data->items, items.data(), items.size() * sizeof(int32_t));
        }
        data->count = static_cast<int32_t>(items.size());
    }
    return object;
}

} // namespace grid
