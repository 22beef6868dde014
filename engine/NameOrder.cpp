#include "engine/NameOrder.h"

#include "core/App.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <utility>

namespace {

// Rows read straight through in the time of one look-up through the list's index: about 2.5 when
// the names lie in the table in name order, 10 when they lie scattered.
constexpr std::int64_t kTableReadPerLookUp = 4;

// A query's integer fields; none when it failed, after the database's message.
std::optional<std::vector<std::int64_t>> integers(App& app, const QString& query, const QVariantList& values,
                                                  bool& exact) {
    std::vector<std::int64_t> fields;
    const SqlStatus status = app.oDB->SelectIntegers(query, values, fields, exact);
    if (!status.ok()) {
        platform::Alert(status.message);
        return std::nullopt;
    }
    return fields;
}

} // namespace

NamesPlan NamesPlanFor(App& app, std::int64_t listRows, std::int64_t listSpan) {
    const Database::QueryResult span = app.oDB->Select(
        QStringLiteral("SELECT (SELECT MAX(ID) FROM tDomainNames) - (SELECT MIN(ID) FROM tDomainNames) + 1"));
    const std::int64_t tableSpan = span.records ? span.records->Integer(1) : 0;
    // In rows read straight through: the look-ups, the whole table, or the list's range and the
    // two walks of the list's index entries that find its ends (an entry costs about a fifth of a
    // row).
    const std::int64_t throughIndex = listRows * kTableReadPerLookUp;
    const std::int64_t inRange = listSpan + listRows * 2 / 5;
    if (throughIndex <= tableSpan && throughIndex <= inRange)
        return {QStringLiteral("tDomainNames"), QStringLiteral("DomainListID = ?1")};
    if (tableSpan <= inRange)
        return {QStringLiteral("tDomainNames NOT INDEXED"), QStringLiteral("DomainListID = ?1")};
    return {
        QStringLiteral("tDomainNames NOT INDEXED"),
        QStringLiteral("ID BETWEEN (SELECT MIN(ID) FROM tDomainNames WHERE DomainListID = ?1) AND (SELECT "
                       "MAX(ID) FROM tDomainNames WHERE DomainListID = ?1) AND DomainListID = ?1")};
}

// The list's index holds each name with its ID, so the name order is read from the index alone.
// Every other view reads the rows that hold the list: in table order over the row-id range the
// list spans, when the list fills enough of it, else through the index; the rows come in ID order,
// and a sort that keeps that order among equal values gives the order of the view. Only a status
// that is not a whole number (a text or a real, which SQLite orders in ways of its own) leaves the
// sort to SQLite.
std::optional<NameOrder> NameOrder::Read(App& app, int listId, bool selectedOnly, const QString& sortColumn,
                                         bool descending) {
    const QString direction = descending ? QStringLiteral(" DESC") : QString();
    bool exact = true;
    std::optional<std::vector<std::int64_t>> byName = integers(
        app,
        QStringLiteral("SELECT ID FROM tDomainNames WHERE DomainListID = ? ORDER BY cDomainName%1, ID%1")
            .arg(direction),
        {listId}, exact);
    if (!byName)
        return std::nullopt;
    NameOrder order;
    order.listRows = static_cast<std::int64_t>(byName->size());
    if (byName->empty())
        return order;
    const auto [lowest, highest] = std::minmax_element(byName->begin(), byName->end());
    const std::int64_t first = *lowest;
    const std::int64_t last = *highest;
    order.listSpan = last - first + 1;
    const bool nameOrder = sortColumn == QLatin1String("1") || sortColumn == QLatin1String("cDomainName");
    if (nameOrder && !selectedOnly) {
        order.ids = std::move(*byName);
        return order;
    }

    QString rows = QStringLiteral(" FROM tDomainNames WHERE DomainListID = ?");
    QVariantList values{listId};
    if (order.listRows * kTableReadPerLookUp >= order.listSpan) {
        rows = QStringLiteral(" FROM tDomainNames NOT INDEXED WHERE ID BETWEEN ? AND ? AND DomainListID = ?");
        values = {QVariant::fromValue<qint64>(first), QVariant::fromValue<qint64>(last), listId};
    }
    if (selectedOnly)
        rows += QStringLiteral(" AND lSelected = 1");

    if (nameOrder) {
        std::optional<std::vector<std::int64_t>> ticked =
            integers(app, QStringLiteral("SELECT ID") + rows, values, exact);
        if (!ticked)
            return std::nullopt;
        std::sort(ticked->begin(), ticked->end());
        std::erase_if(*byName, [&](std::int64_t id) {
            return !std::binary_search(ticked->begin(), ticked->end(), id);
        });
        order.ids = std::move(*byName);
        return order;
    }

    std::optional<std::vector<std::int64_t>> keyed =
        integers(app, QStringLiteral("SELECT %1, ID").arg(sortColumn) + rows, values, exact);
    if (!keyed)
        return std::nullopt;
    if (!exact) {
        std::optional<std::vector<std::int64_t>> sorted =
            integers(app,
                     QStringLiteral("SELECT ID") + rows +
                         QStringLiteral(" ORDER BY %1%2, ID%2").arg(sortColumn, direction),
                     values, exact);
        if (!sorted)
            return std::nullopt;
        order.ids = std::move(*sorted);
        return order;
    }
    std::vector<std::pair<std::int64_t, std::int64_t>> pairs(keyed->size() / 2);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = {(*keyed)[2 * i], (*keyed)[2 * i + 1]};
    keyed.reset();
    auto byId = [](const auto& a, const auto& b) { return a.second < b.second; };
    if (!std::is_sorted(pairs.begin(), pairs.end(), byId))
        std::sort(pairs.begin(), pairs.end(), byId);
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (descending)
        std::reverse(pairs.begin(), pairs.end());
    order.ids.reserve(pairs.size());
    for (const auto& pair : pairs)
        order.ids.push_back(pair.second);
    return order;
}
