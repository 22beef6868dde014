// The six cell factories a column may use, by CellFactoryID 0 to 5, and the seventh that
// nothing selects. Each makes a new cell from the column's template, holding one
// reference for the caller; the template's text is never copied.
#pragma once

#include "gridplugin/CCell.h"

namespace grid {

using CellFactory = CCell* (*)(const CCell& templ);

CCell* CellFactory_Default(const CCell& templ);
CCell* CellFactory_Extended(const CCell& templ);
CCell* CellFactory_Progress(const CCell& templ);
CCell* CellFactory_CheckBox(const CCell& templ);
CCell* CellFactory_SmallCheckBox(const CCell& templ);
CCell* CellFactory_PopupMenu(const CCell& templ);
// Not in the factory table; kept though nothing calls it.
CCell* CellFactory_Disclosure(const CCell& templ);

constexpr int kCellFactoryCount = 6;

// The factory table, filled at registration.
extern CellFactory gCellFactories[kCellFactoryCount];
void FillCellFactoryTable();
// The number of a factory in the table, or 0 for one that is not in it.
int32_t CellFactoryNumber(CellFactory factory);

} // namespace grid
