// The plain text cell and the base of every cell kind. A cell holds one host reference on
// its text and marker and one reference on its style; the state operations below answer
// 0, false or none for kinds that lack the state and ignore writes to it.
#pragma once

#include "gridplugin/CPicture.h"
#include "gridplugin/CStyle.h"
#include "gridplugin/EObject.h"
#include "gridplugin/Ref.h"

#include "pluginabi/PluginABI.h"

namespace platform::graphics {
struct Rect;
}

namespace grid {

class COffscreenDC;

class CCell : public EObject {
public:
    static constexpr int8_t kColumnAlignment = 20; // use the column's alignment
    static constexpr int8_t kTruncated = 10;       // one line, cut with an ellipsis

    CCell() = default;
    CCell(REALstring text, CStyle* style);
    ~CCell() override;

    // Draws the cell into the row buffer: rect is its visible part (grid lines excluded),
    // overhang how many of its pixels lie left of rect. The back colour is the cell's background.
    virtual void Draw(const platform::graphics::Rect& rect, int32_t overhang, int16_t columnAlignment,
                      COffscreenDC& dc, bool selected);
    virtual bool IsExtended() const { return false; }
    virtual int16_t TypeID() const { return 0; }
    virtual void SetValue(int32_t) {}
    virtual int32_t GetValue() const { return 0; }
    virtual void SetEnabled(bool) {}
    virtual bool GetEnabled() const { return false; }
    virtual void SetChecked(bool) {}
    virtual bool GetChecked() const { return false; }
    virtual void SetControlLeftIndent(int32_t) {}
    virtual int32_t GetControlLeftIndent() const { return 0; }
    virtual void SetControlTopIndent(int32_t) {}
    virtual int32_t GetControlTopIndent() const { return 0; }
    // The picture of the kinds that draw one; the cell takes its own reference.
    virtual void SetPicture(CPicture*) {}
    virtual CPicture* GetPicture() const { return nullptr; }

    // Press tracking. x and y are relative to the cell's bounds as the grid reports them (1 on its
    // first pixel), width and height their size. MouseDown answers whether the cell takes the
    // press; a cell that wants an immediate CellAction instead of tracking sets *action.
    // fullSensitivity makes every point of a pop-up cell count. MouseDrag answers whether the
    // pressed look changed, MouseUp whether the cell acted (a check box toggled).
    virtual bool MouseDown(int32_t, int32_t, int32_t, int32_t, bool* /*action*/, bool /*fullSensitivity*/) {
        return false;
    }
    virtual bool MouseDrag(int32_t, int32_t, int32_t, int32_t) { return false; }
    virtual bool MouseUp(int32_t, int32_t, int32_t, int32_t) { return false; }
    // Whether a point lies on the cell's active zone (a box, a triangle, pop-up arrows).
    virtual bool HitTest(int32_t, int32_t, int32_t, int32_t) const { return false; }

    void SetString(REALstring newText);
    void SetStyle(CStyle* newStyle);
    void SetMarker(REALobject newMarker);
    // Takes style, alignment, indents, span and marker of a template (no text).
    void CopyLayoutFrom(const CCell& templ);

    REALstring text = nullptr;
    Ref<CStyle> style;
    int8_t alignment = kColumnAlignment;
    uint8_t leftIndent = 0;
    uint8_t topIndent = 0;
    uint8_t rightIndent = 0;
    uint8_t columnSpan = 1;
    REALobject marker = nullptr;
};

} // namespace grid
