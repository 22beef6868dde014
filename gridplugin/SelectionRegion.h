// One range of selected rows, first to last inclusive.
#pragma once

#include "gridplugin/EObject.h"

#include <cstdint>

namespace grid {

class SelectionRegion : public EObject {
public:
    SelectionRegion(int32_t first, int32_t last) : lastRow(last), firstRow(first) {}

    int32_t lastRow;
    int32_t firstRow;
};

} // namespace grid
