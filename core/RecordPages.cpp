/*
 * Gives access by row number to a long list of IDs while reading only the pages asked for. At
 * turns a row into a page and a place in it; page returns a kept record set or reads one through
 * pageQuery, dropping an old page when too many are kept.
 */
#include "core/RecordPages.h"

#include "core/Database.h"

#include <algorithm>

RecordPages::RecordPages(Database& db, QString table, QString fields,
                         std::shared_ptr<const std::vector<std::int64_t>> ids)
    : db_(db), table_(std::move(table)), fields_(std::move(fields)), ids_(std::move(ids)) {}

std::shared_ptr<RecordSet> RecordPages::At(int row) {
    if (row < 1 || row > RecordCount())
        return nullptr;
    // Rows count from 1, pages from 0: with 100 rows a page, row 101 is the first of page 1.
    const int index = (row - 1) / kPageRows;
    std::shared_ptr<RecordSet> found = page(index);
    if (!found)
        return nullptr;
    // The record set is shared with the cache, so a later call for the same page moves the
    // position an earlier caller sees.
    found->MoveTo(row - index * kPageRows);
    return found->AtEnd() ? nullptr : found;
}

// The page's IDs, bound in their places, each joined to its row by the row-id: one look-up per
// row, in the page's order, with an empty row where an ID has gone.
QString RecordPages::pageQuery(int rows) const {
    QStringList places;
    for (int place = 1; place <= rows; ++place)
        places << QStringLiteral("(%1, ?)").arg(place);
    return QStringLiteral(
               "WITH tPage(nPlace, nRowID) AS (VALUES %1) SELECT %2 FROM tPage LEFT JOIN %3 ON %3.ID = "
               "tPage.nRowID ORDER BY tPage.nPlace")
        .arg(places.join(QStringLiteral(", ")), fields_, table_);
}

std::shared_ptr<RecordSet> RecordPages::page(int index) {
    ++requests_;
    if (const auto kept = pages_.find(index); kept != pages_.end()) {
        kept->second.lastUse = requests_;
        return kept->second.records;
    }
    const std::size_t first = static_cast<std::size_t>(index) * kPageRows;
    // The last page may be short. The index must lie within the list, or this unsigned subtraction
    // wraps.
    const std::size_t rows = std::min<std::size_t>(kPageRows, ids_->size() - first);
    QVariantList values;
    values.reserve(static_cast<qsizetype>(rows));
    for (std::size_t i = first; i < first + rows; ++i)
        values << QVariant::fromValue<qint64>((*ids_)[i]);
    Database::QueryResult result = db_.Select(pageQuery(static_cast<int>(rows)), values);
    // A failed read is not kept, so the next request tries again.
    if (!result.records)
        return nullptr;
    rowsRead_ += result.records->RecordCount();
    if (pages_.size() >= kPagesKept) {
        // The page asked for least lately makes room.
        pages_.erase(std::min_element(pages_.begin(), pages_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        }));
    }
    Page& made = pages_[index];
    made = {std::make_shared<RecordSet>(std::move(*result.records)), requests_};
    return made.records;
}
