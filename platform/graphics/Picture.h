#pragma once

// A 32-bit offscreen picture (premultiplied ARGB) with a port of its own, as the grid's one-row
// buffer, its header strip and the host's pictures need. The picture owns its image and its port;
// the port's image pointer stays valid for the picture's life.
#include "platform/graphics/GraphicsExport.h"
#include "platform/graphics/Port.h"

#include <QImage>

namespace platform::graphics {

class VANTREL_GRAPHICS_EXPORT Picture {
public:
    // A new picture is opaque white; a size of 0 or less gives an empty picture whose port draws
    // nothing.
    Picture(int width, int height);
    // Takes a copy of an image (for example a loaded PNG) in the picture's pixel format.
    explicit Picture(const QImage& image);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // A new blank image of another size; the port stays the same object and keeps its state, so
    // whoever holds it (a paint in progress) draws on into the new image.
    void Resize(int width, int height);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    Rect Bounds() const { return Rect::FromSize(0, 0, Width(), Height()); }
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }
    class Port& Port() {
        return port_;
    }
    const class Port& Port() const { return port_; }

private:
    QImage image_;
    class Port port_;
};

} // namespace platform::graphics
