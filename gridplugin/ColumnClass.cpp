// DataGridColumn: a handle on one column.
#include "gridplugin/CColumn.h"
#include "gridplugin/ClassDefinitions.h"
#include "gridplugin/CompanionData.h"
#include "gridplugin/CompanionMembers.h"
#include "gridplugin/CompanionObjects.h"
#include "gridplugin/HostApi.h"

#include <algorithm>
#include <new>
#include <utility>

namespace grid {

namespace {
// Answers a borrowed pointer, with no reference added. Null means either no instance or a handle
// that wraps no column; the accessors below test for it, so getters answer 0 or null and setters
// do nothing.
CColumn* ColumnOf(REALobject self) {
    const ColumnHandleData* data = DataOf<ColumnHandleData>(self, gColumnClass);
    return data ? data->column : nullptr;
}
} // namespace

// Placement new starts the handle empty in memory the host has already provided; NewColumnObject
// fills in the column after the instance exists.
void Column_Init(REALobject self) {
    new (DataOf<ColumnHandleData>(self, gColumnClass)) ColumnHandleData{};
}

// The field is emptied before the reference is dropped, so a second call finds null and cannot
// release the column twice.
void Column_Exit(REALobject self) {
    if (CColumn* column = std::exchange(DataOf<ColumnHandleData>(self, gColumnClass)->column, nullptr))
        column->RemoveReference();
}

// The column stores the table entry rather than its number, so the number is worked out from the
// entry.
RBInteger Column_GetCellFactoryID(REALobject self, RBWord) {
    CColumn* column = ColumnOf(self);
    return column ? CellFactoryNumber(column->cellFactory) : 0;
}

// A number outside 0 to kCellFactoryCount - 1, or one whose table entry is empty, leaves the
// present factory in place.
void Column_SetCellFactoryID(REALobject self, RBWord, RBInteger value) {
    CColumn* column = ColumnOf(self);
    if (column && value >= 0 && value < kCellFactoryCount && gCellFactories[value])
        column->cellFactory = gCellFactories[value];
}

RBInteger Column_GetMinWidth(REALobject self, RBWord) {
    CColumn* column = ColumnOf(self);
    return column ? column->minimumWidth : 0;
}

void Column_SetMinWidth(REALobject self, RBWord, RBInteger value) {
    if (CColumn* column = ColumnOf(self))
        column->minimumWidth = static_cast<int16_t>(value);
}

RBInteger Column_GetWidth(REALobject self, RBWord) {
    CColumn* column = ColumnOf(self);
    return column ? column->width : 0;
}

// The cast comes first because std::max needs both arguments of one type. With a minimum of 20,
// asking for 5 stores 20.
void Column_SetWidth(REALobject self, RBWord, RBInteger value) {
    if (CColumn* column = ColumnOf(self))
        column->width = std::max(static_cast<int16_t>(value), column->minimumWidth);
}

// The handle wraps the header cell itself and holds its own reference, so the cell outlives the
// column if need be.
REALobject Column_GetHeader(REALobject self, RBWord) {
    CColumn* column = ColumnOf(self);
    return column ? NewCellObject(column->headerCell.get()) : nullptr;
}

RBInteger Column_GetAlignment(REALobject self, RBWord) {
    CColumn* column = ColumnOf(self);
    return column ? column->alignment : 0;
}

void Column_SetAlignment(REALobject self, RBWord, RBInteger value) {
    if (CColumn* column = ColumnOf(self))
        column->alignment = static_cast<int16_t>(value);
}

REALobject Column_GetItemData(REALobject self, RBWord) {
    CColumn* column = ColumnOf(self);
    if (!column)
        return nullptr;
    // The caller gets a reference of its own; without this lock its release would use up the one
    // the column relies on.
    host::LockObject(column->itemData);
    return column->itemData;
}

void Column_SetItemData(REALobject self, RBWord, REALobject value) {
    if (CColumn* column = ColumnOf(self))
        column->SetItemData(value);
}

REALobject Column_GetDefaultCell(REALobject self, RBWord) {
    CColumn* column = ColumnOf(self);
    return column ? NewCellObject(column->defaultCell.get()) : nullptr;
}

void Column_CopyDefaultCell(REALobject self) {
    // The new cell is made from the old one before the assignment replaces it, so the old cell is
    // still alive while it is read.
    if (CColumn* column = ColumnOf(self))
        column->defaultCell = Ref<CCell>::Adopt(CellFactory_Default(*column->defaultCell));
}

} // namespace grid
