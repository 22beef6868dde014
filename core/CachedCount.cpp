/*
 * Keeps a count beside the query, values and two database counters it was taken with, and runs the
 * query again once one of them differs.
 */
#include "core/CachedCount.h"

#include "core/App.h"

std::int64_t CachedCount::schemaVersion(App& app) {
    const Database::QueryResult schema = app.oDB->Select(QStringLiteral("PRAGMA schema_version"));
    return schema.records ? schema.records->Integer(1) : -1;
}

bool CachedCount::IsCurrent(App& app) const {
    return !query_.isEmpty() && changes_ == app.oDB->TotalChanges() && schema_ == schemaVersion(app);
}

void CachedCount::KeepCurrent(App& app) {
    changes_ = app.oDB->TotalChanges();
    schema_ = schemaVersion(app);
}

std::optional<int> CachedCount::Take(App& app, const QString& countQuery, const QVariantList& values) {
    if (countQuery == query_ && values == values_ && IsCurrent(app))
        return count_;
    // Forgetting the old query first means that a failed count leaves nothing for IsCurrent to
    // accept.
    query_.clear();
    const auto counted = app.SPTSelect(countQuery, values);
    if (!counted)
        return std::nullopt;
    query_ = countQuery;
    values_ = values;
    KeepCurrent(app);
    count_ = static_cast<int>(counted->Integer(1));
    return count_;
}
