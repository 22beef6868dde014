// A text cell with four optional borders and a picture drawn over the text.
#pragma once

#include "gridplugin/CCell.h"

namespace grid {

class CExtendedCell : public CCell {
public:
    CExtendedCell() = default;
    // From a template: its layout, no text, borders off, width 1, black, no picture.
    explicit CExtendedCell(const CCell& templ) { CopyLayoutFrom(templ); }

    void Draw(const platform::graphics::Rect& rect, int32_t overhang, int16_t columnAlignment,
              COffscreenDC& dc, bool selected) override;
    bool IsExtended() const override { return true; }
    int16_t TypeID() const override { return 1; }
    void SetPicture(CPicture* newPicture) override { picture = Ref<CPicture>::Share(newPicture); }
    CPicture* GetPicture() const override { return picture.get(); }

    bool borderLeft = false;
    bool borderRight = false;
    bool borderTop = false;
    bool borderBottom = false;
    int16_t borderWidth = 1;
    RGBColor borderColor;
    Ref<CPicture> picture;
};

} // namespace grid
