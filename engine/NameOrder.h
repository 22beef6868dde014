#pragma once

#include <cstdint>
#include <optional>
#include <QString>
#include <vector>

class App;

// The rows of the names view of one list: the IDs of its names in the order the view shows them,
// read in one pass when the view is loaded, and the number of the list's names.
struct NameOrder {
    std::vector<std::int64_t> ids;
    std::int64_t listRows = 0; // every name of the list, ticked or not
    std::int64_t listSpan = 0; // the row-id range those names lie in, from the lowest ID to the highest

    // The IDs of the list's names (the ticked ones only, when asked for), sorted by the column
    // (the name, or one of the status columns, as the view's sort settings name it) and then by
    // ID, both in the direction asked for. None when a read failed: the database's message has
    // been shown.
    static std::optional<NameOrder> Read(App& app, int listId, bool selectedOnly, const QString& sortColumn,
                                         bool descending);
};

// How a statement reaches every name of a list (?1): through the list's index, one table look-up
// per name; the table read straight through; or the table read over the row-id range that holds
// the list, which the statement finds itself. Chosen from the list's size and span when it was
// last read, a hint only: the rows reached are the list's in every plan.
struct NamesPlan {
    QString table; // with NOT INDEXED for a read in table order
    QString rows;  // the condition, on ?1
};
NamesPlan NamesPlanFor(App& app, std::int64_t listRows, std::int64_t listSpan);
