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

    // The IDs of the list's names (the ticked ones only, when asked for), sorted by the column
    // (the name, or one of the status columns, as the view's sort settings name it) and then by
    // ID, both in the direction asked for. None when a read failed: the database's message has
    // been shown.
    static std::optional<NameOrder> Read(App& app, int listId, bool selectedOnly, const QString& sortColumn,
                                         bool descending);
};

// How a statement reaches the rows of a list of that many names: through the list's index, one
// table look-up per row, or the table read straight through when the list makes up more than a
// small part of it. The name of the table, with NOT INDEXED for a straight read.
QString NamesTableFor(App& app, std::int64_t listRows);
