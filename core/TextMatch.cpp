/*
 * Builds a case-insensitive SQL equality test with one placeholder for the value.
 */
#include "core/TextMatch.h"

namespace TextMatch {

QString Condition(const QString& expression) {
    return expression + QStringLiteral(" = ? COLLATE NOCASE");
}

} // namespace TextMatch
