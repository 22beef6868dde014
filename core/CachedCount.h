#pragma once

#include <cstdint>
#include <optional>
#include <QString>
#include <QVariantList>

class App;

// The answer of one COUNT(*) query, kept while the database holds the same rows: the query runs
// again only for other text or values, or once this connection has changed a row or the schema
// since. So a view that is shown again, or sorted anew, does not count its rows again.
class CachedCount {
public:
    // The count; none when the query failed (SPTSelect has shown the database's message).
    std::optional<int> Take(App& app, const QString& countQuery, const QVariantList& values);
    // Whether the count kept still holds: no row or schema has changed since it was taken.
    bool IsCurrent(App& app) const;
    // Writes known to leave the counted rows alone (a view's settings) keep a current count so.
    void KeepCurrent(App& app);

private:
    static std::int64_t schemaVersion(App& app);

    QString query_;
    QVariantList values_;
    std::int64_t changes_ = -1;
    std::int64_t schema_ = -1;
    int count_ = 0;
};
