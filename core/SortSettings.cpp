#include "core/SortSettings.h"

#include "core/App.h"

QString SortSettings::Column(App& app, const QString& loadDefault) const {
    const QString order = app.GetSetting(orderKey, loadDefault);
    QString column = columns.value(0);
    // A match takes the list's own spelling, so the stored text itself never enters the statement.
    for (const QString& allowed : columns)
        if (order.compare(allowed, Qt::CaseInsensitive) == 0)
            column = allowed;
    return column;
}

bool SortSettings::Descending(App& app) const {
    return app.GetSetting(directionKey, QString()).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
}

QString SortSettings::OrderBy(App& app, const QString& loadDefault, const QString& uniqueKey) const {
    const QString column = Column(app, loadDefault);
    const QString direction = Descending(app) ? QStringLiteral(" DESC") : QString();
    QString orderBy = QStringLiteral(" ORDER BY ") + column + direction;
    if (!uniqueKey.isEmpty())
        orderBy += QStringLiteral(", ") + uniqueKey + direction;
    return orderBy;
}

bool SortSettings::Store(App& app, const QString& column, const QString& orderDefault) const {
    const QString stored = app.GetSetting(orderKey, orderDefault);
    const QString direction = app.GetSetting(directionKey, QString());
    // Clicking the current column toggles between "DESC" and an empty text, which OrderBy reads as
    // ascending.
    if (stored.compare(column, Qt::CaseInsensitive) == 0)
        app.SaveSetting(directionKey, direction.isEmpty() ? QStringLiteral("DESC") : QString());
    return app.SaveSetting(orderKey, column);
}
