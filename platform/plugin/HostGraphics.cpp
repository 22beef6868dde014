/*
 * Gives plug-ins graphics objects that draw into a picture or a control's surface. Each one is an
 * instance of a private host class with a GraphicsPayload as its host state. A drawing call finds
 * the payload, then the port of its target, and does nothing when either is missing.
 * GraphicsDrawPicture and GraphicsFillRect run through DrawLocal, which puts the port back
 * afterwards, whereas SelectGraphics leaves the port current and shifted for later drawing. The
 * port is looked up anew on each call, so a control's surface may change during the graphics'
 * life.
 */
#include "platform/plugin/HostGraphics.h"

#include "platform/graphics/CurrentPort.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/Transfer.h"
#include "platform/plugin/ControlState.h"
#include "platform/plugin/HostClass.h"
#include "platform/plugin/HostControls.h"
#include "platform/plugin/HostObjects.h"
#include "platform/plugin/HostValues.h"
#include "platform/plugin/PluginRefs.h"

#include <QImage>

namespace plugin {

namespace {

using platform::graphics::Point;
using platform::graphics::Port;
using platform::graphics::Rect;
using platform::graphics::RgbColor;

struct GraphicsPayload {
    REALobject target = nullptr; // a picture or a control, one reference held
    Point origin;
    RgbColor foreColor = RgbColor::Black();
    bool oldRenderer = false;
};

HostClass& GraphicsClass() {
    // Must stay a single object, handed out by reference: PayloadOf recognises a graphics by this
    // address.
    static HostClass cls = [] {
        HostClass c("Graphics", 0);
        c.finalizer = [](REALobject object) {
            auto* payload = static_cast<GraphicsPayload*>(HostState(object));
            // Drops the reference NewGraphics took; if it was the last one, the target is
            // destroyed here.
            UnlockObject(payload->target);
            delete payload;
        };
        return c;
    }();
    return cls;
}

GraphicsPayload* PayloadOf(REALgraphics graphics) {
    // Host state is untyped and a control keeps a ControlState there, so the class is checked
    // before the cast.
    if (!graphics || ClassOf(graphics) != &GraphicsClass())
        return nullptr;
    return static_cast<GraphicsPayload*>(HostState(graphics));
}

// Where port coordinates start before the graphics' own origin: a control's port works in window
// coordinates, a picture's in its own.
Point PortBase(REALobject target) {
    if (ControlState* state = StateOf(target))
        return {-state->bounds.left, -state->bounds.top};
    return {};
}

Port* TargetPort(REALobject target) {
    // A picture has its own port, but a control's surface can be null, so callers must check the
    // result.
    if (platform::graphics::Picture* picture = PictureOf(target))
        return &picture->Port();
    ControlState* state = StateOf(target);
    return state ? state->surface : nullptr;
}

void ApplyOrigin(const GraphicsPayload& payload, Port& port) {
    // For a control at left 40 and a graphics origin of 5, the port's horizontal origin becomes
    // -40 + 5 = -35.
    const Point base = PortBase(payload.target);
    port.SetOrigin({base.h + payload.origin.h, base.v + payload.origin.v});
}

// Runs draw on the graphics' port in the graphics' own coordinates, unclipped, and leaves the
// port as it was: the grid keeps its own clip and origin on the same port.
template <typename Draw> void DrawLocal(REALgraphics graphics, Draw draw) {
    GraphicsPayload* payload = PayloadOf(graphics);
    Port* port = payload ? TargetPort(payload->target) : nullptr;
    if (!port)
        return;
    // Its restore runs at the end of the scope, after the origin has been put back by hand below.
    const platform::graphics::ScopedPortState keep(*port);
    const Point savedOrigin = port->Origin();
    // PortBase is left out, unlike in ApplyOrigin: callers pass positions relative to the control
    // itself, not to the window.
    port->SetOrigin(payload->origin);
    port->SetClip(Port::WideOpen());
    draw(*port, *payload);
    port->SetOrigin(savedOrigin);
}

platform::graphics::PictureMask MaskOf(REALpicture picture) {
    // The picture's own flag picks the mask here, whereas DrawPicturePrimitive is told by its
    // argument.
    return PictureTransparent(picture) ? platform::graphics::PictureMask::AlphaAndWhite
                                       : platform::graphics::PictureMask::Alpha;
}

// Sizes of 0 or less (the grid passes -10000) mean the picture's own size.
int SizeOr(int size, int own) {
    return size > 0 ? size : own;
}

} // namespace

REALgraphics NewGraphics(REALobject target) {
    if (!PictureOf(target) && !StateOf(target))
        return nullptr;
    REALgraphics graphics = NewInstance(GraphicsClass());
    LockObject(target);
    auto* payload = new GraphicsPayload;
    payload->target = target;
    // The finalizer uses the payload without a null check, so it must be attached before the
    // graphics can be released.
    SetHostState(graphics, payload);
    return graphics;
}

Port* GraphicsPort(REALgraphics graphics) {
    GraphicsPayload* payload = PayloadOf(graphics);
    return payload ? TargetPort(payload->target) : nullptr;
}

namespace host {

REALgraphics GetControlGraphics(REALcontrolInstance control) {
    ControlState* state = StateOf(control);
    // A control without a surface gives nullptr here, although NewGraphics itself would accept it.
    return state && state->surface ? NewGraphics(control) : nullptr;
}

void SelectGraphics(REALgraphics graphics) {
    GraphicsPayload* payload = PayloadOf(graphics);
    Port* port = payload ? TargetPort(payload->target) : nullptr;
    if (!port)
        return;
    // Nothing is put back afterwards: the port keeps this origin and stays current when the
    // function returns.
    ApplyOrigin(*payload, *port);
    platform::graphics::SetCurrentPort(port);
}

void SetSpecialBackground(REALcontrolInstance control) {
    ControlState* state = StateOf(control);
    // Fills the whole image directly, whatever origin and clip the port has.
    if (state && state->surface && state->surface->Target())
        state->surface->Target()->fill(Qt::white);
}

REALpicture NewPicture(int32_t width, int32_t height, int32_t) {
    // Every picture is 32 bits deep whatever depth is asked for.
    return plugin::NewPicture(width, height);
}

RBBoolean LockPictureDescription(REALpicture picture, REALpictureDescription* description) {
    platform::graphics::Picture* p = PictureOf(picture);
    if (!p || !description)
        return false;
    *description = {p->Width(), p->Height(), &p->Port()};
    // The description points at the picture's port but takes no reference, so the caller must keep
    // the picture alive while using it.
    return true;
}

// Nothing to undo, since LockPictureDescription takes no reference and leaves the picture
// unchanged.
void UnlockPictureDescription(REALpicture) {}

void DrawPicturePrimitive(REALpicture picture, const REALrect* destination, RBBoolean transparent) {
    const QImage* image = PictureImage(picture);
    if (!image || !destination)
        return;
    // Draws on whichever port was made current last, for example by SelectGraphics, without
    // setting an origin or clip.
    Port& port = platform::graphics::CurrentPort();
    if (port.Target() == image)
        return; // a picture is never drawn into itself
    const Rect to{destination->top, destination->left, destination->bottom, destination->right};
    platform::graphics::DrawPicture(port, *image, Rect::FromSize(0, 0, image->width(), image->height()), to,
                                    transparent ? platform::graphics::PictureMask::AlphaAndWhite
                                                : platform::graphics::PictureMask::Alpha);
}

RBInteger PictureTransparentGetter(REALpicture picture) {
    return PictureTransparent(picture) ? 1 : 0;
}

void GraphicsDrawPicture(REALgraphics graphics, REALpicture picture, int32_t x, int32_t y, int32_t width,
                         int32_t height, int32_t sourceX, int32_t sourceY, int32_t sourceWidth,
                         int32_t sourceHeight) {
    const QImage* image = PictureImage(picture);
    if (!image)
        return;
    DrawLocal(graphics, [&](Port& port, GraphicsPayload&) {
        // Drawing a picture into itself is skipped; the return leaves just the lambda, so
        // DrawLocal still restores the port.
        if (port.Target() == image)
            return;
        // Width and height fall back separately: for a 32 by 16 image, a width of 64 with a height
        // of -10000 gives 64 by 16.
        const Rect to = Rect::FromSize(x, y, SizeOr(width, image->width()), SizeOr(height, image->height()));
        const Rect from = Rect::FromSize(sourceX, sourceY, SizeOr(sourceWidth, image->width()),
                                         SizeOr(sourceHeight, image->height()));
        platform::graphics::DrawPicture(port, *image, from, to, MaskOf(picture));
    });
}

REALgraphics PictureGraphicsGetter(REALpicture picture) {
    return PictureOf(picture) ? NewGraphics(picture) : nullptr;
}

void GraphicsUseOldRendererSetter(REALgraphics graphics, RBBoolean old) {
    // Text looks the same either way here; the switch is only kept.
    if (GraphicsPayload* payload = PayloadOf(graphics))
        payload->oldRenderer = old;
}

void GraphicsForeColorSetter(REALgraphics graphics, RBColor color) {
    // Only stored here; GraphicsFillRect reads it when it draws, so earlier fills keep their
    // colour.
    if (GraphicsPayload* payload = PayloadOf(graphics))
        payload->foreColor = RgbColor::FromHostColor(static_cast<std::uint32_t>(color));
}

void GraphicsFillRect(REALgraphics graphics, int32_t x, int32_t y, int32_t width, int32_t height) {
    DrawLocal(graphics, [&](Port& port, GraphicsPayload& payload) {
        port.FillRect(Rect::FromSize(x, y, width, height), payload.foreColor);
    });
}

void GetGraphicsOrigin(REALgraphics graphics, int32_t* x, int32_t* y) {
    GraphicsPayload* payload = PayloadOf(graphics);
    // Reports the graphics' own origin, without the control offset that ApplyOrigin adds for the
    // port.
    if (x)
        *x = payload ? payload->origin.h : 0;
    if (y)
        *y = payload ? payload->origin.v : 0;
}

void SetGraphicsOrigin(REALgraphics graphics, int32_t x, int32_t y) {
    GraphicsPayload* payload = PayloadOf(graphics);
    if (!payload)
        return;
    // Stored even when the target has no port, so that a later SelectGraphics or DrawLocal still
    // uses it.
    payload->origin = {x, y};
    // Drawing through the port (as the current port) follows the origin as well.
    if (Port* port = TargetPort(payload->target))
        ApplyOrigin(*payload, *port);
}

} // namespace host
} // namespace plugin
