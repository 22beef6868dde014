// Instance data of DataGridRow and DataGridIndex.
#pragma once

#include <cstdint>

namespace grid {

class CRow;
class CMatrix;

// A DataGridRow holds a reference on its row (when it has one). A handle made by Row() or
// the constructor also holds a count on its row store; the store's own RequestRowData
// handle does not, because the store holds it.
struct RowHandleData {
    CRow* row = nullptr;
    CMatrix* matrix = nullptr;
    bool holdsMatrix = false;
};

struct IndexData {
    int32_t* items = nullptr;
    int32_t count = 0;
};

} // namespace grid
