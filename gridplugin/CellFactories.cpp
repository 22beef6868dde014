/*
 * Maps the small numbers that name a cell kind to functions that build such a cell from a
 * template. FillCellFactoryTable must run before the table is used, since its slots are null until
 * then; CellFactoryNumber searches the same table to turn a function back into its number.
 */
#include "gridplugin/CellFactories.h"

#include "gridplugin/CCheckBoxCell.h"
#include "gridplugin/CExtendedCell.h"
#include "gridplugin/CPopupMenuCell.h"
#include "gridplugin/CProgressCell.h"

namespace grid {

CellFactory gCellFactories[kCellFactoryCount] = {};

CCell* CellFactory_Default(const CCell& templ) {
    // The one factory that copies the layout itself; the others leave that to a constructor taking
    // the template.
    auto* cell = new CCell();
    cell->CopyLayoutFrom(templ);
    return cell;
}

CCell* CellFactory_Extended(const CCell& templ) {
    return new CExtendedCell(templ);
}
CCell* CellFactory_Progress(const CCell& templ) {
    return new CProgressCell(templ);
}
CCell* CellFactory_CheckBox(const CCell& templ) {
    return new CCheckBoxCell(templ);
}
CCell* CellFactory_SmallCheckBox(const CCell& templ) {
    return new CSmallCheckBoxCell(templ);
}
CCell* CellFactory_PopupMenu(const CCell& templ) {
    return new CPopupMenuCell(templ);
}
CCell* CellFactory_Disclosure(const CCell& templ) {
    return new CDisclosureCell(templ);
}

void FillCellFactoryTable() {
    // The index is the public CellFactoryID, so existing slots must keep their places. Slot 2 also
    // has to agree with the TypeID test for progress cells.
    gCellFactories[0] = CellFactory_Default;
    gCellFactories[1] = CellFactory_Extended;
    gCellFactories[2] = CellFactory_Progress;
    gCellFactories[3] = CellFactory_CheckBox;
    gCellFactories[4] = CellFactory_SmallCheckBox;
    gCellFactories[5] = CellFactory_PopupMenu;
}

int32_t CellFactoryNumber(CellFactory factory) {
    for (int32_t i = 0; i < kCellFactoryCount; ++i) {
        if (gCellFactories[i] == factory)
            return i;
    }
    // Equals the number of CellFactory_Default, so CellFactory_Disclosure, for example, is
    // reported as 0.
    return 0;
}

} // namespace grid
