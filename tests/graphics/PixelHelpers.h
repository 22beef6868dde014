#pragma once

// Pictures filled with a colour no drawing uses by default, and pixel reads as 0xRRGGBB.
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Picture.h"

#include <QImage>

#include <cstdint>

namespace graphics_test {

inline constexpr std::uint32_t kCanvas = 0x102030;

inline std::uint32_t PixelAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

// Every pixel inside rect has colour inside and every other pixel of the image has colour outside.
inline bool OnlyRectHas(const QImage& image, const platform::graphics::Rect& rect, std::uint32_t inside,
                        std::uint32_t outside) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelAt(image, x, y) != (rect.Contains({x, y}) ? inside : outside))
                return false;
    return true;
}

inline void FillCanvas(platform::graphics::Picture& picture, std::uint32_t color = kCanvas) {
    picture.Image().fill(QColor::fromRgb(0xFF000000u | color));
}

} // namespace graphics_test
