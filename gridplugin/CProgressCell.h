// A progress bar cell: value and maximum, no text.
#pragma once

#include "gridplugin/CCell.h"

namespace grid {

class CProgressCell : public CCell {
public:
    // From a template: style and marker only; alignment 20, indents 0, span 1.
    explicit CProgressCell(const CCell& templ) {
        SetStyle(templ.style.get());
        SetMarker(templ.marker);
    }

    void Draw(const platform::graphics::Rect& rect, int32_t overhang, int16_t columnAlignment,
              COffscreenDC& dc, bool selected) override;
    int16_t TypeID() const override { return 2; }
    void SetValue(int32_t v) override { value = v; }
    int32_t GetValue() const override { return value; }

    int32_t maximum = 0;
    int32_t value = 0;
};

} // namespace grid
