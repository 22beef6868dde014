#pragma once

#include <QString>

// The one rule by which the program finds a stored text by name: equal to the given text apart
// from the letter case of A-Z. SQLite's LIKE gives that case rule; the given text is bound as an
// escaped pattern, so that its own "%", "_" and "\" match only themselves.
namespace TextMatch {

// "<expression> LIKE ? ESCAPE '\'", bound with Pattern(text).
QString Condition(const QString& expression);
// The pattern that matches the text itself.
QString Pattern(const QString& text);

} // namespace TextMatch
