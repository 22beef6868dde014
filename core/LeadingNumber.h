#pragma once

#include <QString>

// The whole number that a text begins with (blanks before it skipped, a sign allowed), 0 when
// it begins with none or the number does not fit in 64 bits.
qint64 LeadingInteger(const QString& text);
