#include "platform/graphics/Region.h"

namespace platform::graphics {

Region::Region(const Rect& rect) : region_(rect.ToQRect()) {}

Rect Region::Bounds() const {
    return Rect::FromQRect(region_.boundingRect());
}

std::vector<Rect> Region::Rects() const {
    std::vector<Rect> rects;
    for (const QRect& r : region_)
        rects.push_back(Rect::FromQRect(r));
    return rects;
}

Region Region::Intersected(const Region& other) const {
    return Region(region_.intersected(other.region_));
}

Region Region::Subtracted(const Region& other) const {
    return Region(region_.subtracted(other.region_));
}

Region Region::Offset(int dh, int dv) const {
    return Region(region_.translated(dh, dv));
}

// Growing by a box is the union of every rectangle grown by it.
Region Region::Grown(int dh, int dv) const {
    QRegion grown;
    for (const QRect& r : region_)
        grown += r.adjusted(-dh, -dv, dh, dv);
    return Region(grown);
}

Region Region::Inset(int dh, int dv) const {
    if (region_.isEmpty())
        return *this;
    if (dh <= 0 && dv <= 0)
        return Grown(-dh, -dv);
    // Shrinking: grow the outside by the same amount and take it away.
    const QRect frame = region_.boundingRect().adjusted(-1, -1, 1, 1);
    const Region outside(QRegion(frame).subtracted(region_));
    return Subtracted(outside.Grown(std::max(dh, 0), std::max(dv, 0)))
        .Grown(std::max(-dh, 0), std::max(-dv, 0));
}

} // namespace platform::graphics
