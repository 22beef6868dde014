#pragma once

// Points and rectangles with the edge rules the grid's arithmetic relies on: a rectangle holds the
// pixels from top/left up to, but not including, bottom/right. Plain values; nothing is owned.
#include <QPoint>
#include <QRect>

#include <algorithm>

namespace platform::graphics {

struct Point {
    int h = 0; // x
    int v = 0; // y

    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    static Rect FromSize(int left, int top, int width, int height) {
        return {top, left, top + height, left + width};
    }
    static Rect FromQRect(const QRect& r) { return FromSize(r.x(), r.y(), r.width(), r.height()); }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(Point p) const { return p.h >= left && p.h < right && p.v >= top && p.v < bottom; }
    // Positive values shrink, negative values grow.
    Rect Inset(int dh, int dv) const { return {top + dv, left + dh, bottom - dv, right - dh}; }
    Rect Offset(int dh, int dv) const { return {top + dv, left + dh, bottom + dv, right + dh}; }
    Rect Intersected(const Rect& o) const {
        return {std::max(top, o.top), std::max(left, o.left), std::min(bottom, o.bottom),
                std::min(right, o.right)};
    }
    QRect ToQRect() const { return IsEmpty() ? QRect() : QRect(left, top, Width(), Height()); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform::graphics
