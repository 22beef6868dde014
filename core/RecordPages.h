#pragma once

#include "core/RecordSet.h"

#include <cstdint>
#include <map>
#include <memory>
#include <QString>
#include <vector>

class Database;

// The rows of a view of a table, read a page at a time as they are asked for, so that a view of
// a long list costs the rows it shows, not the list's length. The view's rows are the IDs given,
// in their order, read once by the caller when the view is loaded: the count is their number,
// and each page is read by the IDs it holds, so a page deep in the list costs what the first one
// costs, and a row changed since keeps its place, showing what is stored now. A page is read when
// one of its rows is first asked for and kept while it is among the few pages asked for
// last. A row whose ID the table no longer holds reads as a row of empty fields.
class RecordPages {
public:
    static constexpr int kPageRows = 32;

    // The fields name columns of the table (the program's own text, never outside text).
    // The IDs are shared: a view shown again in the same order may show them again.
    RecordPages(Database& db, QString table, QString fields,
                std::shared_ptr<const std::vector<std::int64_t>> ids);

    int RecordCount() const { return static_cast<int>(ids_->size()); }
    // The page that holds the row (counted from 1), standing on that row; none when the row is
    // outside the count or its page could not be read. Shared, so that it outlives the cache.
    std::shared_ptr<RecordSet> At(int row);
    // Rows read from the database so far.
    int RowsRead() const { return rowsRead_; }

private:
    static constexpr std::size_t kPagesKept = 16;

    std::shared_ptr<RecordSet> page(int index);
    QString pageQuery(int rows) const;

    Database& db_;
    QString table_;
    QString fields_;
    std::shared_ptr<const std::vector<std::int64_t>> ids_;
    int rowsRead_ = 0;
    struct Page {
        std::shared_ptr<RecordSet> records;
        unsigned lastUse = 0; // the count of requests when it was last asked for
    };
    std::map<int, Page> pages_; // by page index from 0
    unsigned requests_ = 0;
};
