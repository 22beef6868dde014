#pragma once

#include <QString>
#include <QStringList>

class App;

// The sort column and direction of a list view, kept in two settings of the application. A
// stored column reaches the statement only when it is one of the view's own columns; the
// direction is descending only for "DESC".
struct SortSettings {
    QString orderKey;     // e.g. "DomainLists.Order"
    QString directionKey; // e.g. "DomainLists.Direction"
    QStringList columns;  // the view's sort columns; the first is the fallback

    // The stored sort column when it is one of the view's own, else the fallback.
    QString Column(App& app, const QString& loadDefault) const;
    // Whether the stored direction is descending.
    bool Descending(App& app) const;
    // " ORDER BY <column> [DESC]" from the stored settings; loadDefault is the order's default.
    // A unique key, when named, follows in the same direction, so that rows of equal values keep
    // one order from one read to the next (the order an index on the column gives them).
    QString OrderBy(App& app, const QString& loadDefault, const QString& uniqueKey = {}) const;
    // A header click: the same column flips the direction, another keeps it; then the column is
    // stored. True when the column was stored, so the view reloads.
    bool Store(App& app, const QString& column, const QString& orderDefault) const;
};
