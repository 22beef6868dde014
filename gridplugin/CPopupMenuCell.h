// An extended cell with pop-up arrows; a press on them asks the owner for a menu.
#pragma once

#include "gridplugin/CExtendedCell.h"

namespace grid {

class CPopupMenuCell : public CExtendedCell {
public:
    explicit CPopupMenuCell(const CCell& templ) : CExtendedCell(templ) {}
    int16_t TypeID() const override { return 5; }
};

} // namespace grid
