// The one conversion between the host's 0xRRGGBB colours and the grid's 16-bit components:
// each byte times 257 on the way in, each component divided by 257 on the way out.
#pragma once

#include <cstdint>

namespace grid {

struct RGBColor {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    bool operator==(const RGBColor&) const = default;
};

// Red keeps the sign of the shift, so -1 gives red 0xFEFF (as the stored 16 bits).
inline RGBColor IntToRGB(int32_t colour) {
    return {static_cast<uint16_t>((colour >> 16) * 257), static_cast<uint16_t>(((colour >> 8) & 255) * 257),
            static_cast<uint16_t>((colour & 255) * 257)};
}

inline int32_t RGBToInt(const RGBColor& c) {
    return static_cast<int32_t>(((c.red / 257) << 16) | ((c.green / 257) << 8) | (c.blue / 257));
}

inline RGBColor Grey(uint16_t level) {
    return {level, level, level};
}

} // namespace grid
