#pragma once

// A colour of three 16-bit components, as the grid keeps its palette. Drawing uses the high byte of
// each component, so 0xB400 and 0xB4B4 both come out as 0xB4. A plain value.
#include <QColor>

#include <cstdint>

namespace platform::graphics {

struct RgbColor {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;

    // A host colour 0xRRGGBB: each byte times 257.
    static constexpr RgbColor FromHostColor(std::uint32_t rgb) {
        return {static_cast<std::uint16_t>(((rgb >> 16) & 0xFF) * 257),
                static_cast<std::uint16_t>(((rgb >> 8) & 0xFF) * 257),
                static_cast<std::uint16_t>((rgb & 0xFF) * 257)};
    }
    static RgbColor FromQColor(const QColor& c) {
        return {static_cast<std::uint16_t>(c.red() * 257), static_cast<std::uint16_t>(c.green() * 257),
                static_cast<std::uint16_t>(c.blue() * 257)};
    }
    static constexpr RgbColor Grey(std::uint16_t level) { return {level, level, level}; }
    static constexpr RgbColor Black() { return {0, 0, 0}; }
    static constexpr RgbColor White() { return Grey(0xFFFF); }

    // Back to 0xRRGGBB: each component divided by 257.
    constexpr std::uint32_t ToHostColor() const {
        return (std::uint32_t(red / 257) << 16) | (std::uint32_t(green / 257) << 8) |
               std::uint32_t(blue / 257);
    }
    // The opaque pixel value that drawing writes (high bytes).
    constexpr std::uint32_t ToArgb() const {
        return 0xFF000000u | (std::uint32_t(red >> 8) << 16) | (std::uint32_t(green >> 8) << 8) |
               std::uint32_t(blue >> 8);
    }
    QColor ToQColor() const { return QColor::fromRgb(ToArgb()); }

    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

} // namespace platform::graphics
