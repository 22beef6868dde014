/*
 * Gives typed access to the host's picture and graphics functions. Each wrapper owns a static
 * pointer that Slot fills through host::Lookup, so the resolver must have been kept before the
 * first successful call. Most wrappers test their graphics or picture argument ahead of the
 * lookup, which lets callers pass on a null result from an earlier step, for example from
 * NewPicture to PictureGraphics, without a test of their own.
 */
#include "gridplugin/HostDrawing.h"

#include "gridplugin/HostApi.h"

namespace grid::host {

namespace {

// Has the same retry rule as the Slot in HostApi.cpp, but goes through Lookup because the resolver
// itself is private to that file.
template <typename F> F Slot(F& slot, const char* name) {
    if (!slot)
        slot = reinterpret_cast<F>(Lookup(name));
    return slot;
}

} // namespace

// Returns nullptr when the host lacks the function; SelectGraphics and the drawing wrappers accept
// that value and do nothing.
REALgraphics ControlGraphics(REALcontrolInstance control) {
    static REALGetControlGraphicsFunction slot = nullptr;
    return Slot(slot, "REALGetControlGraphics") ? slot(control) : nullptr;
}

void SelectGraphics(REALgraphics graphics) {
    static SelectGraphicsFunction slot = nullptr;
    if (graphics && Slot(slot, "SelectGraphics"))
        slot(graphics);
}

void SetSpecialBackground(REALcontrolInstance control) {
    static ControlActionFunction slot = nullptr;
    if (Slot(slot, "REALSetSpecialBackground"))
        slot(control);
}

// A nullptr result means no picture was made, either because the function is missing or because
// the host returned none.
REALpicture NewPicture(int32_t width, int32_t height, int32_t depth) {
    static newPictureFunction slot = nullptr;
    return Slot(slot, "newPicture") ? slot(width, height, depth) : nullptr;
}

REALgraphics PictureGraphics(REALpicture picture) {
    static pluginPictureGraphicsGetterFunction slot = nullptr;
    return picture && Slot(slot, "pluginPictureGraphicsGetter") ? slot(picture) : nullptr;
}

bool PictureDescription(REALpicture picture, REALpictureDescription* description) {
    static lockPictureDescriptionFunction lock = nullptr;
    static unlockPictureDescriptionFunction unlock = nullptr;
    // The order of the tests matters: lock runs only with a picture and a found function, and when
    // it fails there is nothing to unlock, so the function leaves before the unlock below.
    if (!picture || !Slot(lock, "lockPictureDescription") || !lock(picture, description))
        return false;
    // description was filled by lock and still counts as valid when the unlock function is
    // missing, so the result is true either way.
    if (Slot(unlock, "unlockPictureDescription"))
        unlock(picture);
    return true;
}

void DrawPicturePrimitive(REALpicture picture, const REALrect& destination, bool transparent) {
    static drawPicturePrimitiveFunction slot = nullptr;
    if (picture && Slot(slot, "drawPicturePrimitive"))
        slot(picture, &destination, transparent);
}

bool PictureTransparent(REALpicture picture) {
    static pictureTransparentGetterFunction slot = nullptr;
    // Only the exact answer 1 counts as transparent; any other value, like a missing function or
    // picture, gives false.
    return picture && Slot(slot, "pictureTransparentGetter") && slot(picture) == 1;
}

// The host takes the destination first, then the source area. Sizes that differ between the two
// ask for scaling; GridHeader's strip is passed with equal sizes.
void GraphicsDrawPicture(REALgraphics graphics, REALpicture picture, int32_t x, int32_t y, int32_t width,
                         int32_t height, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                         int32_t sourceHeight) {
    static RuntimeGraphicsDrawPictureFunction slot = nullptr;
    if (graphics && picture && Slot(slot, "RuntimeGraphicsDrawPicture"))
        slot(graphics, picture, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
}

void UseOldRenderer(REALgraphics graphics, bool old) {
    static graphicsUseOldRendererSetterFunction slot = nullptr;
    if (graphics && Slot(slot, "graphicsUseOldRendererSetter"))
        slot(graphics, old);
}

void GraphicsForeColor(REALgraphics graphics, RBColor color) {
    static graphicsForeColorSetterFunction slot = nullptr;
    if (graphics && Slot(slot, "graphicsForeColorSetter"))
        slot(graphics, color);
}

void GraphicsFillRect(REALgraphics graphics, int32_t x, int32_t y, int32_t width, int32_t height) {
    static RuntimeGraphicsFillRectFunction slot = nullptr;
    if (graphics && Slot(slot, "RuntimeGraphicsFillRect"))
        slot(graphics, x, y, width, height);
}

// x and y are always written, with 0, 0 standing in when there is no graphics or no host function,
// so a caller can read them without a result to test.
void GraphicsOrigin(REALgraphics graphics, int32_t* x, int32_t* y) {
    static REALGetGraphicsOriginFunction slot = nullptr;
    *x = 0;
    *y = 0;
    if (graphics && Slot(slot, "REALGetGraphicsOrigin"))
        slot(graphics, x, y);
}

void SetGraphicsOrigin(REALgraphics graphics, int32_t x, int32_t y) {
    static REALSetGraphicsOriginFunction slot = nullptr;
    if (graphics && Slot(slot, "REALSetGraphicsOrigin"))
        slot(graphics, x, y);
}

} // namespace grid::host
