// DataGridRow and DataGridIndex.
#include "gridplugin/CExtendedCell.h"
#include "gridplugin/ClassDefinitions.h"
#include "gridplugin/CMatrix.h"
#include "gridplugin/CompanionData.h"
#include "gridplugin/CompanionMembers.h"
#include "gridplugin/CompanionObjects.h"
#include "gridplugin/GridControl.h"
#include "gridplugin/HostApi.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace grid {

namespace {

RowHandleData* RowData(REALobject self) {
    return DataOf<RowHandleData>(self, gRowClass);
}

// The handle's row and store, or nullptr for a handle without a row.
RowHandleData* Live(REALobject self) {
    // Row_Init and Row_Exit leave the pointers null, so a handle that has not been constructed, or
    // has been emptied, gives nullptr here. The accessors below then answer a neutral value such
    // as nullptr, 0 or true instead of touching a row.
    RowHandleData* data = RowData(self);
    return data && data->row && data->matrix ? data : nullptr;
}

constexpr int32_t kMaxColumnSpan = 255; // a span is kept in one byte

} // namespace

void Index_Init(REALobject self) {
    // The host supplies the storage, so placement new sets the fields. An index that is not filled
    // afterwards has count 0 and a null list, which Index_Exit can free.
    new (DataOf<IndexData>(self, gIndexClass)) IndexData{};
}

void Index_Exit(REALobject self) {
    IndexData* data = DataOf<IndexData>(self, gIndexClass);
    // The list must come from malloc or its relatives, because free releases it. Nulling the
    // pointer in the same step makes a repeated call harmless.
    std::free(std::exchange(data->items, nullptr));
    data->count = 0;
}

RBInteger Index_Count(REALobject self) {
    return DataOf<IndexData>(self, gIndexClass)->count;
}

RBInteger Index_Item(REALobject self, RBInteger n) {
    const IndexData* data = DataOf<IndexData>(self, gIndexClass);
    // Positions count from 1: with three items, n = 3 reads items[2], while 0 and 4 answer 0.
    return n >= 1 && n <= data->count ? data->items[n - 1] : 0;
}

void Row_Init(REALobject self) {
    new (RowData(self)) RowHandleData{};
}

void Row_Exit(REALobject self) {
    RowHandleData* data = RowData(self);
    // The row is given back first, while a handle that counts on the store still keeps that store
    // alive.
    if (CRow* row = std::exchange(data->row, nullptr))
        row->RemoveReference();
    // Without holdsMatrix the handle added no count, so removing one here would take a count that
    // belongs to somebody else.
    if (data->holdsMatrix && data->matrix)
        data->matrix->RemoveMatrixReference();
    data->matrix = nullptr;
    data->holdsMatrix = false;
}

void Row_Constructor(REALobject self, REALcontrolInstance owner) {
    TableControlData* grid = owner ? ControlData(owner) : nullptr;
    // Without a grid or row store the handle stays as it was, including a row from an earlier
    // constructor call.
    if (!grid || !grid->Matrix)
        return;
    Row_Exit(self); // a second constructor call replaces what the first made
    RowHandleData* data = RowData(self);
    data->matrix = grid->Matrix;
    data->matrix->AddMatrixReference();
    data->holdsMatrix = true;
    // Release passes the new row's reference to the plain pointer, so the handle must give it back
    // itself, in Row_Exit or Row_Recreate.
    data->row = data->matrix->NewRow().Release();
}

REALobject Row_Cell(REALobject self, RBInteger x) {
    RowHandleData* data = Live(self);
    if (!data || x < 1)
        return nullptr;
    return NewCellObject(data->matrix->CellOf(*data->row, x - 1));
}

// An answer of 0 means a cell covered by a span further left, and also stands for a bad column or
// a handle without a row.
RBInteger Row_CellColSpan(REALobject self, RBInteger x) {
    RowHandleData* data = Live(self);
    if (!data || x < 1)
        return 0;
    return data->matrix->CellOf(*data->row, x - 1)->columnSpan;
}

void Row_SetCellColSpan(REALobject self, RBInteger x, RBInteger n) {
    RowHandleData* data = Live(self);
    if (!data || x < 1 || n < 1)
        return;
    // Without this limit the cast to one byte below would turn 256 into 0, which marks a cell as
    // covered.
    n = std::min(n, kMaxColumnSpan);
    CMatrix& matrix = *data->matrix;
    CRow& row = *data->row;
    CCell* cell = matrix.WritableCell(row, x - 1);
    const int32_t current = cell->columnSpan;
    // A covered cell cannot start a span of its own; the span is changed through its first cell.
    if (current == 0)
        return;
    // The first cell keeps the span, the cells it covers keep 0 and a free cell keeps 1. Only the
    // difference is rewritten: at x = 2, growing from 2 to 4 sets columns 4 and 5 to 0, and
    // shrinking from 4 to 2 sets the same two back to 1. An equal span runs no loop step.
    if (n >= current) {
        for (int32_t k = x + current; k <= x + n - 1; ++k)
            matrix.WritableCell(row, k - 1)->columnSpan = 0;
    } else {
        for (int32_t k = x + n; k <= x + current - 1; ++k)
            matrix.WritableCell(row, k - 1)->columnSpan = 1;
    }
    matrix.WritableCell(row, x - 1)->columnSpan = static_cast<uint8_t>(n);
}

REALobject Row_WritableCell(REALobject self, RBInteger x) {
    RowHandleData* data = Live(self);
    if (!data || x < 1)
        return nullptr;
    return NewCellObject(data->matrix->WritableCell(*data->row, x - 1));
}

RBBoolean Row_IsEmpty(REALobject self, RBInteger x) {
    RowHandleData* data = Live(self);
    if (!data || x < 1)
        return true;
    // This looks at the row's own slot and not through CellOf, whose result the other methods use
    // without a null test.
    return data->row->CellAt(x - 1) == nullptr;
}

REALobject Row_MakeCellExtended(REALobject self, RBInteger x) {
    RowHandleData* data = Live(self);
    if (!data || x < 1)
        return nullptr;
    CCell* old = data->matrix->WritableCell(*data->row, x - 1);
    // An already extended cell is left alone, and the answer is nullptr rather than that cell.
    if (old->IsExtended())
        return nullptr;
    Ref<CCell> extended = MakeRef<CExtendedCell>(*old);
    // The text is carried over before PutCell replaces the old cell, which must not be used after
    // that.
    extended->SetString(old->text);
    // The plain pointer is taken before the move, because the Ref is empty afterwards and the row
    // holds the cell.
    CCell* made = extended.get();
    data->row->PutCell(x - 1, std::move(extended));
    return NewCellObject(made);
}

void Row_Recreate(REALobject self) {
    RowHandleData* data = Live(self);
    if (!data)
        return;
    // The handle gives back only its own reference: a cached row stays in its cache.
    CRow* old = std::exchange(data->row, data->matrix->NewRow().Release());
    // By now the handle already points at the new row, so it does not refer to a row it has given
    // up.
    old->RemoveReference();
}

REALobject Row_RecreateCell(REALobject self, RBInteger x, RBInteger factoryId) {
    RowHandleData* data = Live(self);
    if (!data || x < 1 || factoryId < 0 || factoryId > 5)
        return nullptr;
    return NewCellObject(data->matrix->RecreatedCell(*data->row, x - 1, factoryId));
}

REALstring Row_CellText(REALobject self, RBInteger x) {
    RowHandleData* data = Live(self);
    if (!data || x < 1)
        return nullptr;
    REALstring text = data->matrix->CellOf(*data->row, x - 1)->text;
    // The cell keeps its own hold on the text, so the returned string gets one more for the
    // caller.
    host::LockString(text);
    return text;
}

void Row_SetCellText(REALobject self, RBInteger x, REALstring text) {
    RowHandleData* data = Live(self);
    if (!data || x < 1)
        return;
    data->matrix->WritableCell(*data->row, x - 1)->SetString(text);
}

RBInteger Row_GetCellCount(REALobject self, RBWord) {
    RowHandleData* data = Live(self);
    return data ? data->row->cells.Count() : 0;
}

REALobject Row_GetItemData(REALobject self, RBWord) {
    RowHandleData* data = Live(self);
    if (!data)
        return nullptr;
    // As with the cell text, the caller receives a lock of its own and the row keeps the one it
    // has.
    host::LockObject(data->row->itemData);
    return data->row->itemData;
}

void Row_SetItemData(REALobject self, RBWord, REALobject value) {
    if (RowHandleData* data = Live(self))
        data->row->SetItemData(value);
}

} // namespace grid
