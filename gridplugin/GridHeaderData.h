// State of the grid's header strip: its picture, width, and the button pressed with the mouse.
// The strip's painting and hit test are in HeaderStrip.h.
#pragma once

#include "pluginabi/PluginABI.h"

#include <cstdint>

namespace platform::graphics {
class Port;
}

namespace grid {

// The strip's picture and how to draw into it; one reference held on picture and graphics.
struct GridGraphicsContext {
    REALpicture Picture = nullptr;
    REALgraphics Graphics = nullptr;
    platform::graphics::Port* Port = nullptr; // the picture's port; valid while Picture lives
};

struct GridHeaderData {
    bool NeedsRedraw = true;
    GridGraphicsContext DrawingContext;
    int32_t StripWidth = 0;
    int32_t PressedButton = -1;
    int32_t HotButton = -1;
    REALcontrolInstance Control = nullptr;
};

class CMatrix;

// Hit results besides column indexes from 0.
constexpr int32_t kNoHeaderButton = -1;
constexpr int32_t kCornerButton = -2;

void GridHeader_Init(GridHeaderData& header, REALcontrolInstance control);
void GridHeader_Dispose(GridHeaderData& header);
// A new strip picture when the width is positive and differs from the current one.
void GridHeader_Resize(GridHeaderData& header, int32_t width);
// The button under (x, y), relative to the strip's top-left corner: a column from 0, the corner
// button or none. first is the first scrolled column (from 0), frozen the frozen column count.
int32_t GridHeader_HitTest(const GridHeaderData& header, const CMatrix& matrix, int32_t x, int32_t y,
                           int32_t first, bool hasVerticalBar, int32_t frozen);
bool GridHeader_WantsDrag(const GridHeaderData& header);
// Follows a drag of a pressed button; true when the strip must be repainted.
bool GridHeader_MouseDrag(GridHeaderData& header, const CMatrix& matrix, int32_t x, int32_t y, int32_t first,
                          bool hasVerticalBar, int32_t frozen);
// Ends a press: the button released on (the pressed one) or none.
int32_t GridHeader_MouseUp(GridHeaderData& header);

} // namespace grid
