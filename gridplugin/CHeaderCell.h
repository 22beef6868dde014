// The caption cell of a column header; it may carry a picture.
#pragma once

#include "gridplugin/CCell.h"

namespace grid {

struct GridGraphicsContext;

class CHeaderCell : public CCell {
public:
    CHeaderCell(REALstring text, CStyle* style) : CCell(text, style) {}

    int16_t TypeID() const override { return 17; }
    // Draws the caption (and picture) on a header button the strip has drawn; pressed does not
    // change the look.
    void DrawHeaderCell(const platform::graphics::Rect& rect, int32_t overhang, int16_t columnAlignment,
                        GridGraphicsContext& context, bool pressed);
    void SetPicture(CPicture* newPicture) override { picture = Ref<CPicture>::Share(newPicture); }
    CPicture* GetPicture() const override { return picture.get(); }

    Ref<CPicture> picture;
};

} // namespace grid
