/*
 * Replaces a row's ItemData and cells while keeping their reference counts balanced.
 */
#include "gridplugin/CRow.h"

#include "gridplugin/HostApi.h"

namespace grid {

CRow::CRow(int32_t cellPlaces, int16_t rowHeight) : height(rowHeight), cells(cellPlaces, nullptr, 2) {}

CRow::~CRow() {
    host::UnlockObject(itemData);
}

void CRow::SetItemData(REALobject value) {
    // Locking first keeps the object alive when value is already the stored one.
    host::LockObject(value);
    host::UnlockObject(itemData);
    itemData = value;
}

void CRow::EnsurePlaces(int32_t count) {
    while (cells.Count() < count)
        cells.Append(nullptr);
}

void CRow::PutCell(int32_t place, Ref<CCell> cell) {
    EnsurePlaces(place + 1);
    EObject* old = cells[place];
    // Release hands the cell's reference to the array.
    cells[place] = cell.Release();
    if (old)
        old->RemoveReference();
}

} // namespace grid
