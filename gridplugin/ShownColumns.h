// The order in which a grid shows its columns, left to right: the frozen columns first, then
// the scrolled ones from the first shown. The rows, the header strip and the hit tests all walk
// it, so that a point hits what is drawn under it. Columns count from 1.
#pragma once

#include "gridplugin/CMatrix.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace grid {

// A cursor over the shown columns, also past the last one (the rows end in a filler there).
class ShownColumnCursor {
public:
    // frozen: the leading columns that do not scroll; firstShown: the first scrolled column
    // shown (values below 1 count as 1; frozen columns are never shown twice).
    ShownColumnCursor(int32_t frozen, int32_t firstShown)
        : frozen_(frozen), firstScrolled_(std::max({frozen + 1, firstShown, 1})),
          column_(frozen > 0 ? 1 : firstScrolled_) {}

    int32_t Column() const { return column_; }

    // Moves on by `columns` (a cell spanning several covers them in one piece); leaving the
    // frozen columns goes on with the first scrolled column shown, or with the column after a
    // frozen cell's span when the span reaches beyond it, so that no column is shown twice.
    void Advance(int32_t columns = 1) {
        column_ += columns;
        if (column_ > frozen_)
            column_ = std::max(column_, firstScrolled_);
    }

private:
    int32_t frozen_;
    int32_t firstScrolled_;
    int32_t column_;
};

// The shown columns that exist, each with its left edge (the widths of the columns shown before
// it) and its width: `for (const ShownColumn& shown : ShownColumns(matrix, frozen, first))`.
struct ShownColumn {
    int32_t column; // from 1
    int32_t left;
    int32_t width;
};

class ShownColumns {
public:
    class Iterator {
    public:
        using value_type = ShownColumn;
        using difference_type = std::ptrdiff_t;

        Iterator(const CMatrix& matrix, ShownColumnCursor cursor) : matrix_(&matrix), cursor_(cursor) {}

        ShownColumn operator*() const { return {cursor_.Column(), left_, Width()}; }
        Iterator& operator++() {
            left_ += Width();
            cursor_.Advance();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(std::default_sentinel_t) const { return cursor_.Column() > matrix_->ColumnCount(); }

    private:
        int32_t Width() const { return matrix_->ColumnAt(cursor_.Column() - 1)->width; }

        const CMatrix* matrix_;
        ShownColumnCursor cursor_;
        int32_t left_ = 0;
    };

    ShownColumns(const CMatrix& matrix, int32_t frozen, int32_t firstShown)
        : matrix_(matrix), cursor_(frozen, firstShown) {}

    Iterator begin() const { return {matrix_, cursor_}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const CMatrix& matrix_;
    ShownColumnCursor cursor_;
};

} // namespace grid
