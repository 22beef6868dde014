#pragma once

#include <QString>

// The one rule by which the program finds a stored text by name: equal to the given text apart
// from the letter case of A-Z. SQLite's NOCASE collation gives that case rule; it compares the
// whole text, whatever its length, and gives no character a meaning of its own.
namespace TextMatch {

// "<expression> = ? COLLATE NOCASE", bound with the text itself.
QString Condition(const QString& expression);

} // namespace TextMatch
