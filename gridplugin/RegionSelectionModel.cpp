/*
 * Keeps the selected rows as a list of regions, each an inclusive span of rows counted from 1. The
 * list is sorted by first row and its regions do not overlap; the searches stop early on the
 * strength of that order. A plain selection replaces the list, while toggle mode adds to it
 * through Add and AddNonIntersectingRegion or cuts from it through Remove. Columns are merely
 * remembered as currentColumn and do not affect what is selected. The bool results tell whether
 * the selection changed.
 */
#include "gridplugin/RegionSelectionModel.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace grid {

namespace {
constexpr int32_t kRegionGrowth = 10;
}

RegionSelectionModel::RegionSelectionModel() : regions_(MakeRef<EObjectArray>(kRegionGrowth)) {
    selectEntireRow = true;
}

bool RegionSelectionModel::RowIsSelected(int32_t row) const {
    for (int32_t i = 0; i < RegionCount(); ++i) {
        const SelectionRegion* region = RegionAt(i);
        // The regions are sorted, so once one starts after row, no later one can contain it.
        if (region->firstRow > row)
            return false;
        if (region->lastRow >= row)
            return true;
    }
    return false;
}

void RegionSelectionModel::ClearSelection() {
    if (RegionCount() > 0)
        regions_ = MakeRef<EObjectArray>(kRegionGrowth);
}

// Handles a single row. Row 0 is refused; otherwise the current cell moves even when the selection
// stays the same and the result is false.
bool RegionSelectionModel::Select(int32_t column, int32_t row) {
    if (row == 0)
        return false;
    currentRow = row;
    currentColumn = column;
    if (toggleMode) {
        if (RowIsSelected(row)) {
            // Remembered for the range Select, so that extending a toggle goes on removing if the
            // first row was removed, and goes on adding if it was added.
            removingRows = true;
            Remove(row, row);
        } else {
            removingRows = false;
            AddNonIntersectingRegion(row, row);
        }
        return true;
    }
    // The row is already the entire selection, so nothing would change.
    if (RegionCount() == 1 && RowIsSelected(row) && Count() == 1)
        return false;
    ClearSelection();
    AddNonIntersectingRegion(row, row);
    return true;
}

// Selects a range of rows; the second column is ignored. A start row of 0 becomes 1, and a range
// given backwards is turned round.
bool RegionSelectionModel::Select(int32_t column1, int32_t row1, int32_t, int32_t row2) {
    int32_t first = row1 == 0 ? 1 : row1;
    int32_t last = row2;
    if (first > last)
        std::swap(first, last);
    if (!toggleMode) {
        currentRow = first;
        currentColumn = column1;
        if (RegionCount() == 1 && RegionAt(0)->firstRow == first && RegionAt(0)->lastRow == last)
            return false;
        ClearSelection();
        AddNonIntersectingRegion(first, last);
        return true;
    }
    if (removingRows) {
        Remove(first, last);
        return true;
    }
    // Testing first keeps Add from moving the current cell when one region already covers the
    // range.
    if (HasSelection(first, last))
        return false;
    Add(0, first, 0, last);
    return true;
}

// Adds a range and merges it with regions it overlaps or adjoins, so that they end up as one
// region.
bool RegionSelectionModel::Add(int32_t column1, int32_t row1, int32_t column2, int32_t row2) {
    int32_t first = std::min(row1, row2);
    const int32_t last = std::max(row1, row2);
    if (first == 0)
        first = 1;
    currentRow = last;
    currentColumn = column2;
    if (HasSelection(first, last))
        return false;
    for (int32_t i = 0; i < RegionCount(); ++i) {
        const int32_t f = RegionAt(i)->firstRow, l = RegionAt(i)->lastRow;
        // The margin of 1 makes neighbours count as touching: 6 to 8 joins an existing 3 to 5 and
        // gives 3 to 8.
        const bool touches = (first >= f - 1 && first <= l + 1) || (last >= f - 1 && last <= l + 1);
        if (touches) {
            if (first == f && last == l)
                return false;
            regions_->Remove(i, 1);
            // The grown range may now reach another region, so it is added afresh. With 2 to 3 and
            // 7 to 8 selected, adding 4 to 6 gives 2 to 6, then 2 to 8. Each round has one region
            // fewer, so the recursion ends, and returning at once avoids using stale indexes.
            Add(column1, std::min(first, f), column2, std::max(last, l));
            return true;
        }
        // Catches a region lying well inside the new range, where neither end touches it, such as
        // 4 to 5 within 1 to 10.
        if (first < f && last > l) {
            regions_->Remove(i, 1);
            Add(column1, first, column2, last);
            return true;
        }
    }
    AddNonIntersectingRegion(first, last);
    return true;
}

// Builds the list of what remains and replaces the old one only if something was hit. A region can
// be shortened, dropped or split: removing 4 to 6 from 2 to 9 leaves 2 to 3 and 7 to 9.
bool RegionSelectionModel::Remove(int32_t a, int32_t b) {
    const int32_t first = std::min(a, b), last = std::max(a, b);
    std::vector<std::pair<int32_t, int32_t>> kept;
    bool removed = false;
    for (int32_t i = 0; i < RegionCount(); ++i) {
        const int32_t f = RegionAt(i)->firstRow, l = RegionAt(i)->lastRow;
        if (l < first || f > last) {
            kept.emplace_back(f, l);
            continue;
        }
        removed = true;
        if (f < first)
            kept.emplace_back(f, first - 1);
        if (l > last)
            kept.emplace_back(last + 1, l);
    }
    if (!removed)
        return false;
    regions_ = MakeRef<EObjectArray>(kRegionGrowth);
    for (const auto& [f, l] : kept)
        regions_->Append(new SelectionRegion(f, l));
    return true;
}

// True only if a single region covers the whole range. Toggling rows 3 and 4 one by one leaves two
// regions, so 3 to 4 is not found here although both rows are selected.
bool RegionSelectionModel::HasSelection(int32_t first, int32_t last) const {
    for (int32_t i = 0; i < RegionCount(); ++i) {
        if (RegionAt(i)->firstRow <= first && last <= RegionAt(i)->lastRow)
            return true;
    }
    return false;
}

// Inserts before the first region that starts later, which keeps the list sorted. The caller must
// make sure that the range overlaps no region, as nothing is merged here.
void RegionSelectionModel::AddNonIntersectingRegion(int32_t first, int32_t last) {
    for (int32_t i = 0; i < RegionCount(); ++i) {
        if (RegionAt(i)->firstRow > first) {
            regions_->Insert(i, new SelectionRegion(first, last));
            return;
        }
    }
    regions_->Append(new SelectionRegion(first, last));
}

// Stretches or shrinks the selection to row. Outside toggle mode, 4 to 6 becomes 4 to 9 for row 9,
// 4 to 5 for row 5 and 2 to 6 for row 2.
bool RegionSelectionModel::SelectTo(int32_t, int32_t row) {
    const int32_t savedRow = currentRow, savedColumn = currentColumn;
    const int32_t start = SelectedRowStart(), finish = SelectedRowFinish();
    bool changed;
    if (RegionCount() == 0)
        changed = Select(0, row, 0, row);
    else if (start <= row)
        changed = Select(0, start, 0, row);
    else
        changed = Select(0, row, 0, finish);
    // Select moves the current cell, so it is put back; extending a selection leaves the current
    // cell where it was.
    currentRow = savedRow;
    currentColumn = savedColumn;
    return changed;
}

bool RegionSelectionModel::TrimSelectionToRows(int32_t rowCount) {
    for (int32_t i = 0; i < RegionCount(); ++i) {
        auto* region = static_cast<SelectionRegion*>(regions_->GetAt(i));
        if (region->lastRow <= rowCount)
            continue;
        // Later regions start even further down, so they go too. With 2 to 4 and 6 to 9, a count
        // of 5 leaves 2 to 4, while a count of 7 leaves 2 to 4 and 6 to 7.
        if (rowCount < region->firstRow) {
            regions_->Remove(i, RegionCount() - i);
        } else {
            region->lastRow = rowCount;
            if (i + 1 < RegionCount())
                regions_->Remove(i + 1, RegionCount() - i - 1);
        }
        return true;
    }
    return false;
}

// Moves the selection along when a row is inserted after row. A region of 3 to 5 becomes 4 to 6
// for row 2, grows to 3 to 6 for row 3 and stays as it is for row 5.
bool RegionSelectionModel::ShiftSelectionRowsDown(int32_t row) {
    bool moved = false;
    for (int32_t i = 0; i < RegionCount(); ++i) {
        auto* region = static_cast<SelectionRegion*>(regions_->GetAt(i));
        if (region->firstRow > row) {
            ++region->firstRow;
            moved = true;
        }
        if (region->lastRow > row) {
            ++region->lastRow;
            moved = true;
        }
    }
    return moved;
}

int32_t RegionSelectionModel::SelectedRowStart() const {
    return RegionCount() > 0 ? RegionAt(0)->firstRow : 0;
}

int32_t RegionSelectionModel::SelectedRowFinish() const {
    return RegionCount() > 0 ? RegionAt(RegionCount() - 1)->lastRow : 0;
}

int32_t RegionSelectionModel::Count() const {
    int32_t count = 0;
    for (int32_t i = 0; i < RegionCount(); ++i)
        count += RegionAt(i)->lastRow - RegionAt(i)->firstRow + 1;
    return count;
}

// Finds the selected row at a position counted from 1 by skipping whole regions. With 2 to 3 and 7
// to 9, index 4 passes the first two rows, becomes 2 and gives row 8. An index below 1 or beyond
// Count gives 0.
int32_t RegionSelectionModel::GetSelectedItem(int32_t index) const {
    if (index < 1)
        return 0;
    for (int32_t i = 0; i < RegionCount(); ++i) {
        const int32_t size = RegionAt(i)->lastRow - RegionAt(i)->firstRow + 1;
        if (index <= size)
            return RegionAt(i)->firstRow + index - 1;
        index -= size;
    }
    return 0;
}

} // namespace grid
