// The host functions that make, describe and draw pictures and graphics, looked up on first
// use. Each answers nothing and draws nothing while the host does not offer it. Objects
// answered hold one reference for the caller (released with host::UnlockObject).
#pragma once

#include "pluginabi/PluginABI.h"

namespace platform::graphics {
class Port;
}

namespace grid::host {

REALgraphics ControlGraphics(REALcontrolInstance control);
void SelectGraphics(REALgraphics graphics);
void SetSpecialBackground(REALcontrolInstance control);
REALpicture NewPicture(int32_t width, int32_t height, int32_t depth);
REALgraphics PictureGraphics(REALpicture picture);
// The picture's size and port, read between a lock and an unlock of its description.
bool PictureDescription(REALpicture picture, REALpictureDescription* description);
void DrawPicturePrimitive(REALpicture picture, const REALrect& destination, bool transparent);
bool PictureTransparent(REALpicture picture);
void GraphicsDrawPicture(REALgraphics graphics, REALpicture picture, int32_t x, int32_t y, int32_t width,
                         int32_t height, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                         int32_t sourceHeight);
void UseOldRenderer(REALgraphics graphics, bool old);
void GraphicsForeColor(REALgraphics graphics, RBColor color);
void GraphicsFillRect(REALgraphics graphics, int32_t x, int32_t y, int32_t width, int32_t height);
void GraphicsOrigin(REALgraphics graphics, int32_t* x, int32_t* y);
void SetGraphicsOrigin(REALgraphics graphics, int32_t x, int32_t y);

} // namespace grid::host
