/*
 * Builds UPDATE statements that set tick columns to 1 or 0 and runs them through the application,
 * whose result is passed back.
 */
#include "core/Ticks.h"

#include "core/App.h"

namespace Ticks {

bool SetAll(App& app, const QString& table, const QStringList& columns, bool ticked,
            const QString& scopeColumn, const QVariant& scope) {
    const QString value = ticked ? QStringLiteral(" = 1") : QStringLiteral(" = 0");
    // At least one column is needed, or SET has nothing after it. Columns a and b, ticked, give "a
    // = 1, b = 1"; only the scope value is bound.
    QStringList assignments;
    for (const QString& column : columns)
        assignments.append(column + value);
    QString statement = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + assignments.join(", ");
    if (scopeColumn.isEmpty())
        return app.SPTExecute(statement);
    statement += QStringLiteral(" WHERE ") + scopeColumn + QStringLiteral(" = ?");
    return app.SPTExecute(statement, {scope});
}

bool SetOne(App& app, const QString& table, const QString& column, qint64 id, bool ticked) {
    return app.SPTExecute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?").arg(table, column),
                          {ticked ? 1 : 0, id});
}

} // namespace Ticks
