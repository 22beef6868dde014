// Graphics objects and the host functions that draw or describe pictures and graphics. A
// graphics draws into a picture or into the image of a hosted control, in its own coordinates
// moved by its origin; it holds one reference on what it draws into. Only the resolver and the
// tests call these directly.
#pragma once

#include "pluginabi/PluginABI.h"

namespace platform::graphics {
class Port;
}

namespace plugin {

// A new graphics on a picture or a control (one reference for the caller), or nullptr.
REALgraphics NewGraphics(REALobject target);
// The port a graphics draws into, or nullptr when it has none (a control no widget hosts).
platform::graphics::Port* GraphicsPort(REALgraphics graphics);

namespace host {

REALgraphics GetControlGraphics(REALcontrolInstance control);
void SelectGraphics(REALgraphics graphics);
void SetSpecialBackground(REALcontrolInstance control);
REALpicture NewPicture(int32_t width, int32_t height, int32_t depth);
RBBoolean LockPictureDescription(REALpicture picture, REALpictureDescription* description);
void UnlockPictureDescription(REALpicture picture);
void DrawPicturePrimitive(REALpicture picture, const REALrect* destination, RBBoolean transparent);
RBInteger PictureTransparentGetter(REALpicture picture);
void GraphicsDrawPicture(REALgraphics graphics, REALpicture picture, int32_t x, int32_t y, int32_t width,
                         int32_t height, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                         int32_t sourceHeight);
REALgraphics PictureGraphicsGetter(REALpicture picture);
void GraphicsUseOldRendererSetter(REALgraphics graphics, RBBoolean old);
void GraphicsForeColorSetter(REALgraphics graphics, RBColor color);
void GraphicsFillRect(REALgraphics graphics, int32_t x, int32_t y, int32_t width, int32_t height);
void GetGraphicsOrigin(REALgraphics graphics, int32_t* x, int32_t* y);
void SetGraphicsOrigin(REALgraphics graphics, int32_t x, int32_t y);

} // namespace host
} // namespace plugin
