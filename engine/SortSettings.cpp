/*
 * Remembers a list's sort column and direction in two settings and turns them into an ORDER BY
 * clause. Store writes the choice; OrderBy reads it back through Column, so only a column name
 * from the allowed list is taken from the settings.
 */
#include "engine/SortSettings.h"

#include "core/App.h"

QString SortSettings::Column(const QString& loadDefault) const {
    const QString order = App::instance().GetSetting(orderKey, loadDefault);
    // A stored name that matches no allowed column gives the first one.
    QString column = columns.value(0);
    for (const QString& allowed : columns)
        if (order.compare(allowed, Qt::CaseInsensitive) == 0)
            column = allowed;
    return column;
}

QString SortSettings::OrderBy(const QString& loadDefault, const QString& uniqueKey) const {
    const QString column = Column(loadDefault);
    const QString stored = App::instance().GetSetting(directionKey, QString());
    const bool descending = stored.compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
    const QString direction = descending ? QStringLiteral(" DESC") : QString();
    QString orderBy = QStringLiteral(" ORDER BY ") + column + direction;
    if (!uniqueKey.isEmpty())
        orderBy += QStringLiteral(", ") + uniqueKey + direction;
    return orderBy;
}

// Choosing the stored column again flips the direction between empty and DESC; choosing another
// column keeps it.
bool SortSettings::Store(const QString& column, const QString& orderDefault) const {
    App& app = App::instance();
    const QString stored = app.GetSetting(orderKey, orderDefault);
    const QString direction = app.GetSetting(directionKey, QString());
    if (stored.compare(column, Qt::CaseInsensitive) == 0)
        app.SaveSetting(directionKey, direction.isEmpty() ? QStringLiteral("DESC") : QString());
    return app.SaveSetting(orderKey, column);
}
