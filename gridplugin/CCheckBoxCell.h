// An extended cell with a check box. Button state 0 inactive, 1 active, 2 pressed; the
// value is kept in 16 bits (2 is the mixed state).
#pragma once

#include "gridplugin/CExtendedCell.h"

namespace grid {

class CCheckBoxCell : public CExtendedCell {
public:
    static constexpr uint8_t kTextShift = 19; // the box sits left of the text

    CCheckBoxCell() = default;
    explicit CCheckBoxCell(const CCell& templ) : CExtendedCell(templ) {
        leftIndent = static_cast<uint8_t>(leftIndent + kTextShift);
    }

    void Draw(const platform::graphics::Rect& rect, int32_t overhang, int16_t columnAlignment,
              COffscreenDC& dc, bool selected) override;
    int16_t TypeID() const override { return 3; }
    void SetValue(int32_t value) override { buttonValue = static_cast<uint16_t>(value); }
    int32_t GetValue() const override { return buttonValue; }
    void SetEnabled(bool enabled) override { buttonState = enabled ? 1 : 0; }
    bool GetEnabled() const override { return buttonState != 0; }
    void SetChecked(bool checked) override { buttonValue = checked ? 1 : 0; }
    bool GetChecked() const override { return buttonValue != 0; }
    void SetControlLeftIndent(int32_t pixels) override { controlLeftIndent = static_cast<int8_t>(pixels); }
    int32_t GetControlLeftIndent() const override { return controlLeftIndent; }
    void SetControlTopIndent(int32_t pixels) override { controlTopIndent = static_cast<int8_t>(pixels); }
    int32_t GetControlTopIndent() const override { return controlTopIndent; }
    bool MouseDown(int32_t x, int32_t y, int32_t width, int32_t height, bool* action,
                   bool fullSensitivity) override;
    bool MouseDrag(int32_t x, int32_t y, int32_t width, int32_t height) override;
    bool MouseUp(int32_t x, int32_t y, int32_t width, int32_t height) override;
    bool HitTest(int32_t x, int32_t y, int32_t width, int32_t height) const override;

    int32_t buttonState = 1;
    uint16_t buttonValue = 0;
    uint16_t adornment = 0;
    int8_t controlLeftIndent = 0;
    int8_t controlTopIndent = 0;

protected:
    // The theme's button kind the box is drawn as: 1 check box, 13 small check box.
    virtual int ButtonKindNumber() const { return 1; }
};

// The same box in its small form; its text starts 16 pixels right instead of 19.
class CSmallCheckBoxCell : public CCheckBoxCell {
public:
    explicit CSmallCheckBoxCell(const CCell& templ) : CCheckBoxCell(templ) {
        leftIndent = static_cast<uint8_t>(leftIndent - 3);
    }
    int16_t TypeID() const override { return 4; }

protected:
    int ButtonKindNumber() const override { return 13; }
};

// A disclosure triangle: Checked toggles it, Value is a separate number of the owner's.
class CDisclosureCell : public CCheckBoxCell {
public:
    explicit CDisclosureCell(const CCell& templ) : CCheckBoxCell(templ) {
        leftIndent = static_cast<uint8_t>(leftIndent - 3);
    }
    void Draw(const platform::graphics::Rect& rect, int32_t overhang, int16_t columnAlignment,
              COffscreenDC& dc, bool selected) override;
    int16_t TypeID() const override { return 6; }
    void SetValue(int32_t value) override { disclosureValue = value; }
    int32_t GetValue() const override { return disclosureValue; }
    bool HitTest(int32_t x, int32_t y, int32_t width, int32_t height) const override;

    int32_t disclosureValue = 0;
};

} // namespace grid
