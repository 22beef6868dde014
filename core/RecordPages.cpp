/*
 * Turns a row number into a page index, takes that page from the map or reads it through
 * Database::Select, and sets the page's cursor on the row. The caller gets the cached object
 * itself, so a later At on the same page moves the cursor that an earlier caller holds.
 */
#include "core/RecordPages.h"

#include "core/Database.h"

#include <algorithm>

RecordPages::RecordPages(Database& db, QString orderedQuery, QVariantList values, int rowCount)
    : db_(db), query_(std::move(orderedQuery) + QStringLiteral(" LIMIT ? OFFSET ?")),
      values_(std::move(values)), rowCount_(rowCount) {}

std::shared_ptr<RecordSet> RecordPages::At(int row) {
    if (row < 1 || row > rowCount_)
        return nullptr;
    // Row 33 gives index 1, read with OFFSET 32, and stands on position 1 of that page.
    const int index = (row - 1) / pageRows;
    std::shared_ptr<RecordSet> found = page(index);
    if (!found)
        return nullptr;
    found->MoveTo(row - index * pageRows);
    // A page may come back shorter than the count promised, for instance after rows were deleted;
    // the row is then reported as none.
    return found->AtEnd() ? nullptr : found;
}

std::shared_ptr<RecordSet> RecordPages::page(int index) {
    ++requests_;
    if (const auto kept = pages_.find(index); kept != pages_.end()) {
        kept->second.lastUse = requests_;
        return kept->second.records;
    }
    QVariantList values = values_;
    values << pageRows << index * pageRows;
    Database::QueryResult result = db_.Select(query_, values);
    // A failed read is not kept, so the next request tries again.
    if (!result.records)
        return nullptr;
    rowsRead_ += result.records->RecordCount();
    if (pages_.size() >= pagesKept) {
        // The page asked for least lately makes room.
        pages_.erase(std::min_element(pages_.begin(), pages_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        }));
    }
    Page& made = pages_[index];
    made = {std::make_shared<RecordSet>(std::move(*result.records)), requests_};
    return made.records;
}
