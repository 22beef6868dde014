/*
 * Builds a column around a shared template cell, from which MakeCell creates new cells through the
 * column's factory.
 */
#include "gridplugin/CColumn.h"

#include "gridplugin/HostApi.h"

namespace grid {

CColumn::CColumn(CCell* templ, CStyle* headerStyle)
    : headerCell(MakeRef<CHeaderCell>(nullptr, headerStyle)), defaultCell(Ref<CCell>::Share(templ)) {
    headerCell->alignment = 1;
}

CColumn::~CColumn() {
    host::UnlockObject(itemData);
}

void CColumn::SetItemData(REALobject value) {
    host::LockObject(value);
    host::UnlockObject(itemData);
    itemData = value;
}

Ref<CCell> CColumn::MakeCell() const {
    // A null factory falls back to the default one; the template must exist, as it is dereferenced
    // below.
    const CellFactory factory = cellFactory ? cellFactory : CellFactory_Default;
    return Ref<CCell>::Adopt(factory(*defaultCell));
}

} // namespace grid
