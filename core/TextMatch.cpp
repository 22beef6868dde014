#include "core/TextMatch.h"

namespace TextMatch {

QString Condition(const QString& expression) {
    return expression + QStringLiteral(" = ? COLLATE NOCASE");
}

QString Pattern(const QString& text) {
    return text;
}

} // namespace TextMatch
