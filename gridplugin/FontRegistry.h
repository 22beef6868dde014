// Font numbers for font names, standing in for the platform's font-family look-up. Names
// are compared without letter case; the drawing code turns a number back into its name.
#pragma once

#include "pluginabi/PluginABI.h"

#include <cstdint>
#include <string>

namespace grid {

class FontRegistry {
public:
    // 0 for an absent or empty name; otherwise a number above 0, the same for the same name.
    static int16_t NumberOf(REALstring name);
    static std::string NameOf(int16_t number);
};

} // namespace grid
