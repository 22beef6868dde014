#pragma once

// A clip or focus area made of rectangles: a rectangle, a rectangle less a corner square, a grown
// outline. A value type; copies are independent, so nothing has to be disposed of.
#include "platform/graphics/Geometry.h"
#include "platform/graphics/GraphicsExport.h"

#include <QRegion>

#include <vector>

namespace platform::graphics {

class VANTREL_GRAPHICS_EXPORT Region {
public:
    Region() = default;
    explicit Region(const Rect& rect);

    bool IsEmpty() const { return region_.isEmpty(); }
    bool Contains(Point p) const { return region_.contains(QPoint(p.h, p.v)); }
    Rect Bounds() const;
    std::vector<Rect> Rects() const;
    const QRegion& ToQRegion() const { return region_; }

    Region Intersected(const Region& other) const;
    Region Subtracted(const Region& other) const;
    Region Offset(int dh, int dv) const;
    // Shrinks by (dh, dv) on every side; negative values grow it, as a pen of that size traced
    // around the outline would.
    Region Inset(int dh, int dv) const;

    friend bool operator==(const Region& a, const Region& b) { return a.region_ == b.region_; }

private:
    explicit Region(const QRegion& region) : region_(region) {}
    Region Grown(int dh, int dv) const;

    QRegion region_;
};

} // namespace platform::graphics
