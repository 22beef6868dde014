// The caption cell of a column header; it may carry a picture.
#pragma once

#include "gridplugin/CCell.h"

namespace grid {

class CHeaderCell : public CCell {
public:
    CHeaderCell(REALstring text, CStyle* style) : CCell(text, style) {}

    int16_t TypeID() const override { return 17; }
    void SetPicture(CPicture* newPicture) override { picture = Ref<CPicture>::Share(newPicture); }
    CPicture* GetPicture() const override { return picture.get(); }

    Ref<CPicture> picture;
};

} // namespace grid
