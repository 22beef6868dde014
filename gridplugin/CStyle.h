// A text style shared by cells: font, size, text colour (also as fractions for drawing),
// an optional back colour and the face flags. Holds one reference on its font name.
#pragma once

#include "gridplugin/ColorRule.h"
#include "gridplugin/EObject.h"

#include "pluginabi/PluginABI.h"

namespace grid {

class CStyle : public EObject {
public:
    CStyle(REALstring fontName, int16_t fontSize, int32_t textColor);
    ~CStyle() override;

    void SetTextColor(int32_t colour);
    // Looks the font number up again from the current font name.
    void ReconstructStyle();
    void SetFontName(REALstring name);
    // Bold + 2 * italic + 4 * underline, as the text drawing takes it.
    int Face() const { return (bold ? 1 : 0) + (italic ? 2 : 0) + (underline ? 4 : 0); }

    REALstring fontName = nullptr;
    int16_t fontSize = 0;
    RGBColor textColor;
    RGBColor backColor;
    bool hasBackColor = false;
    int16_t fontNumber = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    float textColorFractions[3] = {0, 0, 0};
};

} // namespace grid
