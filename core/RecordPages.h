#pragma once

#include "core/RecordSet.h"

#include <map>
#include <memory>
#include <QString>
#include <QVariantList>

class Database;

// The rows of one ordered query, read a page at a time as they are asked for, so that a view of
// a long list costs the rows it shows, not the list's length. The row count is given (taken by
// the caller from a COUNT(*) of the same rows); a page is read with LIMIT and OFFSET when one of
// its rows is first asked for, and kept while it is among the few pages asked for last. The
// query's order must be total (it ends in a unique key), so that pages join without a gap or a
// row twice.
class RecordPages {
public:
    static constexpr int pageRows = 32;

    // The query ends in its ORDER BY; its values bind to its placeholders, LIMIT and OFFSET follow.
    RecordPages(Database& db, QString orderedQuery, QVariantList values, int rowCount);

    int RecordCount() const { return rowCount_; }
    // The page that holds the row (counted from 1), standing on that row; none when the row is
    // outside the count or its page could not be read. Shared, so that it outlives the cache.
    std::shared_ptr<RecordSet> At(int row);
    // Rows read from the database so far.
    int RowsRead() const { return rowsRead_; }

private:
    static constexpr std::size_t pagesKept = 16;

    std::shared_ptr<RecordSet> page(int index);

    Database& db_;
    QString query_;
    QVariantList values_;
    int rowCount_;
    int rowsRead_ = 0;
    struct Page {
        std::shared_ptr<RecordSet> records;
        unsigned lastUse = 0; // the count of requests when it was last asked for
    };
    std::map<int, Page> pages_; // by page index from 0
    unsigned requests_ = 0;
};
