// Instance data of the companion classes. Each handle holds one reference on the inner
// object it wraps (none while empty); the host zero-fills the data, which counts as empty.
#pragma once

#include "gridplugin/RowHandleData.h"

#include "pluginabi/PluginABI.h"

#include <cstdint>

namespace grid {

class CCell;
class CColumn;
class CPicture;
class CStyle;
class ESelectionModel;

struct CellHandleData {
    CCell* cell = nullptr;
};

struct ColumnHandleData {
    CColumn* column = nullptr;
};

struct StyleHandleData {
    CStyle* style = nullptr;
};

struct PictureHandleData {
    CPicture* picture = nullptr;
};

// Read and written by the host too: the colour by field at byte 0.
struct MarkerData {
    RBColor markerColor;
    uint8_t placement;
};

// A host reference on the control and a reference on the selection model of that moment.
struct SelectionHandleData {
    REALcontrolInstance control = nullptr;
    ESelectionModel* model = nullptr;
};

} // namespace grid
