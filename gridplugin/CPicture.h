// A host picture with the offsets at which a cell draws it. Holds one host reference on
// the picture. The top offset is one byte: larger values keep their low byte.
#pragma once

#include "gridplugin/EObject.h"

#include "pluginabi/PluginABI.h"

namespace grid {

class CPicture : public EObject {
public:
    explicit CPicture(REALpicture picture, uint16_t left = 2, uint8_t top = 2);
    ~CPicture() override;

    REALpicture picture = nullptr;
    uint16_t leftOffset = 2;
    uint8_t topOffset = 2;
};

} // namespace grid
