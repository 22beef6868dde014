#include "gridplugin/GridHeaderData.h"

#include "gridplugin/HostApi.h"

#include <utility>

namespace grid {

void GridHeader_Init(GridHeaderData& header, REALcontrolInstance control) {
    header.NeedsRedraw = true;
    header.StripWidth = 0;
    header.PressedButton = -1;
    header.HotButton = -1;
    header.Picture = nullptr;
    header.Graphics = nullptr;
    header.Control = control;
}

void GridHeader_Dispose(GridHeaderData& header) {
    host::UnlockObject(std::exchange(header.Graphics, nullptr));
    host::UnlockObject(std::exchange(header.Picture, nullptr));
}

} // namespace grid
