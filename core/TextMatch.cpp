#include "core/TextMatch.h"

namespace TextMatch {

QString Condition(const QString& expression) {
    return expression + QStringLiteral(" LIKE ? ESCAPE '\\'");
}

QString Pattern(const QString& text) {
    QString pattern = text;
    pattern.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'%', QLatin1String("\\%"))
        .replace(u'_', QLatin1String("\\_"));
    return pattern;
}

} // namespace TextMatch
