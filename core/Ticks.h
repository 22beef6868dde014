#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class App;

// Ticking rows of a table: the tick columns of every row (or of every row of one scope, such as
// one domain list), or one tick column of one row by its ID. Table and column names are the
// program's own, never outside text; the values are bound. The table of SetAll may name its plan
// too ("tDomainNames NOT INDEXED"), so that a statement over many rows reads them in table order.
namespace Ticks {

// Sets every named column to 1 or 0 in the rows whose scope column holds the scope value, or in
// every row when no scope column is named. False when the database refused it.
bool SetAll(App& app, const QString& table, const QStringList& columns, bool ticked,
            const QString& scopeColumn = {}, const QVariant& scope = {});

// Sets one column of the row with that ID to 1 or 0.
bool SetOne(App& app, const QString& table, const QString& column, qint64 id, bool ticked);

} // namespace Ticks
