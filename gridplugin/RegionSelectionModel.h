// Whole-row selection as sorted, non-intersecting row ranges; with area selection a
// toggling click adds or removes single rows.
#pragma once

#include "gridplugin/EObjectArray.h"
#include "gridplugin/ESelectionModel.h"
#include "gridplugin/Ref.h"
#include "gridplugin/SelectionRegion.h"

namespace grid {

class RegionSelectionModel : public ESelectionModel {
public:
    RegionSelectionModel();

    bool RowIsSelected(int32_t row) const override;
    bool ColumnIsSelected(int32_t) const override { return true; }
    void ClearSelection() override;
    bool Select(int32_t column, int32_t row) override;
    bool Select(int32_t column1, int32_t row1, int32_t column2, int32_t row2) override;
    bool Add(int32_t column1, int32_t row1, int32_t column2, int32_t row2) override;
    bool SelectTo(int32_t column, int32_t row) override;
    bool TrimSelectionToRows(int32_t rowCount) override;
    bool ShiftSelectionRowsDown(int32_t row) override;
    int32_t SelectedRowStart() const override;
    int32_t SelectedColumnStart() const override { return 1; }
    int32_t SelectedRowFinish() const override;
    int32_t SelectedColumnFinish() const override { return 1; }
    int32_t Count() const override;
    int32_t GetSelectedItem(int32_t index) const override;

    bool Remove(int32_t firstRow, int32_t lastRow);
    bool HasSelection(int32_t first, int32_t last) const;
    // Inserts before the first range that starts later, else appends; no merging.
    void AddNonIntersectingRegion(int32_t first, int32_t last);
    int32_t RegionCount() const { return regions_->Count(); }
    const SelectionRegion* RegionAt(int32_t i) const {
        return static_cast<SelectionRegion*>(regions_->GetAt(i));
    }

    bool removingRows = false;

private:
    Ref<EObjectArray> regions_;
};

} // namespace grid
