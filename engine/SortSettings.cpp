#include "engine/SortSettings.h"

#include "core/App.h"

QString SortSettings::OrderBy(const QString& loadDefault, const QString& uniqueKey) const {
    App& app = App::instance();
    const QString order = app.GetSetting(orderKey, loadDefault);
    const QString stored = app.GetSetting(directionKey, QString());
    QString column = columns.value(0);
    for (const QString& allowed : columns)
        if (order.compare(allowed, Qt::CaseInsensitive) == 0)
            column = allowed;
    const bool descending = stored.compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
    const QString direction = descending ? QStringLiteral(" DESC") : QString();
    QString orderBy = QStringLiteral(" ORDER BY ") + column + direction;
    if (!uniqueKey.isEmpty())
        orderBy += QStringLiteral(", ") + uniqueKey + direction;
    return orderBy;
}

bool SortSettings::Store(const QString& column, const QString& orderDefault) const {
    App& app = App::instance();
    const QString stored = app.GetSetting(orderKey, orderDefault);
    const QString direction = app.GetSetting(directionKey, QString());
    if (stored.compare(column, Qt::CaseInsensitive) == 0)
        app.SaveSetting(directionKey, direction.isEmpty() ? QStringLiteral("DESC") : QString());
    return app.SaveSetting(orderKey, column);
}
