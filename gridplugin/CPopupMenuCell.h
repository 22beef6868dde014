// An extended cell with pop-up arrows; a press on them asks the owner for a menu.
#pragma once

#include "gridplugin/CExtendedCell.h"

namespace grid {

class CPopupMenuCell : public CExtendedCell {
public:
    explicit CPopupMenuCell(const CCell& templ) : CExtendedCell(templ) {}
    void Draw(const platform::graphics::Rect& rect, int32_t overhang, int16_t columnAlignment,
              COffscreenDC& dc, bool selected) override;
    int16_t TypeID() const override { return 5; }
    // Asks for a CellAction at once; nothing is tracked.
    bool MouseDown(int32_t x, int32_t y, int32_t width, int32_t height, bool* action,
                   bool fullSensitivity) override;
    bool HitTest(int32_t x, int32_t y, int32_t width, int32_t height) const override;
};

} // namespace grid
