// State of the grid's header strip. The strip's picture and graphics are made by the
// drawing code; here they are only released.
#pragma once

#include "platform/plugin/PluginABI.h"

#include <cstdint>

namespace grid {

struct GridHeaderData {
    bool NeedsRedraw = true;
    REALpicture Picture = nullptr;
    REALgraphics Graphics = nullptr;
    int32_t StripWidth = 0;
    int32_t PressedButton = -1;
    int32_t HotButton = -1;
    REALcontrolInstance Control = nullptr;
};

void GridHeader_Init(GridHeaderData& header, REALcontrolInstance control);
void GridHeader_Dispose(GridHeaderData& header);

} // namespace grid
