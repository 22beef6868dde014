// One grid row: height, visibility, the owner's ItemData and one cell place per column
// (an empty place shows the column's template). Holds its cells and a host reference on
// the ItemData.
#pragma once

#include "gridplugin/CCell.h"
#include "gridplugin/EObjectArray.h"

namespace grid {

class CRow : public EObject {
public:
    CRow(int32_t cellPlaces, int16_t height);
    ~CRow() override;

    void SetItemData(REALobject value);
    CCell* CellAt(int32_t place) const { return static_cast<CCell*>(cells.GetAt(place)); }
    // Grows the places to at least `count`.
    void EnsurePlaces(int32_t count);
    // Puts a cell into a place (taking over the reference), giving back the one there.
    void PutCell(int32_t place, Ref<CCell> cell);

    int16_t height;
    bool visible = true;
    REALobject itemData = nullptr;
    EObjectArray cells;
};

} // namespace grid
