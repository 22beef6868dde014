// The selection behind a grid: the questions drawing, mouse and keys ask of it, and the
// operations that change it, each answering whether the selection changed. Rows and
// columns count from 1; 0 means none.
#pragma once

#include "gridplugin/EObject.h"

#include <cstdint>

namespace grid {

class ESelectionModel : public EObject {
public:
    virtual bool RowIsSelected(int32_t row) const = 0;
    virtual bool ColumnIsSelected(int32_t column) const = 0;
    virtual void ClearSelection() = 0;
    virtual bool Select(int32_t column, int32_t row) = 0;
    virtual bool Select(int32_t column1, int32_t row1, int32_t column2, int32_t row2) = 0;
    virtual bool Add(int32_t column1, int32_t row1, int32_t column2, int32_t row2) = 0;
    virtual bool SelectTo(int32_t column, int32_t row) = 0;
    virtual bool TrimSelectionToRows(int32_t rowCount) = 0;
    virtual bool ShiftSelectionRowsDown(int32_t row) = 0;
    virtual int32_t SelectedRowStart() const = 0;
    virtual int32_t SelectedColumnStart() const = 0;
    virtual int32_t SelectedRowFinish() const = 0;
    virtual int32_t SelectedColumnFinish() const = 0;
    virtual int32_t Count() const = 0;
    virtual int32_t GetSelectedItem(int32_t index) const = 0;

    int32_t currentRow = 0;
    int32_t currentColumn = 0;
    bool areaSelection = false;
    bool selectEntireRow = false;
    bool toggleMode = false;
};

} // namespace grid
