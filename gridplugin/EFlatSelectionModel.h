// One cell, or with area selection one rectangle of cells.
#pragma once

#include "gridplugin/ESelectionModel.h"

namespace grid {

class EFlatSelectionModel : public ESelectionModel {
public:
    // An empty selection has 0 at both ends, so rows from 1 up answer false.
    bool RowIsSelected(int32_t row) const override { return rowStart <= row && row <= rowFinish; }
    bool ColumnIsSelected(int32_t column) const override;
    void ClearSelection() override;
    bool Select(int32_t column, int32_t row) override { return Select(column, row, column, row); }
    bool Select(int32_t column1, int32_t row1, int32_t column2, int32_t row2) override;
    // There is room for one rectangle only, so adding replaces the former selection instead of
    // joining it.
    bool Add(int32_t column1, int32_t row1, int32_t column2, int32_t row2) override {
        return Select(column1, row1, column2, row2);
    }
    bool SelectTo(int32_t column, int32_t row) override;
    bool TrimSelectionToRows(int32_t rowCount) override;
    bool ShiftSelectionRowsDown(int32_t row) override;
    int32_t SelectedRowStart() const override { return rowStart; }
    int32_t SelectedColumnStart() const override { return columnStart; }
    int32_t SelectedRowFinish() const override { return rowFinish; }
    int32_t SelectedColumnFinish() const override { return columnFinish; }
    int32_t Count() const override;
    int32_t GetSelectedItem(int32_t index) const override;

    // The methods keep each start at or below its finish. Emptiness is judged by rowStart alone,
    // since trimming can empty the rows and leave the columns at their old values.
    int32_t rowStart = 0;
    int32_t columnStart = 0;
    int32_t rowFinish = 0;
    int32_t columnFinish = 0;
};

} // namespace grid
