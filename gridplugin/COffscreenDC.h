// The grid's offscreen row buffer. For now it carries the colour palette the painter
// reads; the buffer itself belongs to the drawing code.
#pragma once

#include "gridplugin/ColorRule.h"
#include "gridplugin/EObject.h"

namespace grid {

class COffscreenDC : public EObject {
public:
    RGBColor SelectionRGB;
    RGBColor EvenBackRGB;
    RGBColor OddBackRGB;
    RGBColor GridLineRGB;
    RGBColor OutOfBoundsGridLineRGB;
    RGBColor EvenCellRGB = IntToRGB(0xFFFFFF);
    RGBColor OddCellRGB = IntToRGB(0xFFFFFF);
    RGBColor SelectedTextRGB;
    bool HasSelectedTextColor = false;
    bool Composited = false;
};

} // namespace grid
