// One grid column: width, minimum width, cell factory, alignment, the header caption cell,
// the owner's ItemData and the template cell. Holds a reference on both cells and a host
// reference on the ItemData.
#pragma once

#include "gridplugin/CellFactories.h"
#include "gridplugin/CHeaderCell.h"

namespace grid {

class CColumn : public EObject {
public:
    CColumn(CCell* defaultCell, CStyle* headerStyle);
    ~CColumn() override;

    void SetItemData(REALobject value);
    // Makes a new cell of the column's kind from the column's template.
    Ref<CCell> MakeCell() const;

    int16_t width = 25;
    int16_t minimumWidth = 2;
    CellFactory cellFactory = CellFactory_Default;
    int16_t alignment = 0;
    Ref<CHeaderCell> headerCell;
    REALobject itemData = nullptr;
    Ref<CCell> defaultCell;
};

} // namespace grid
