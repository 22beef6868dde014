#pragma once

#include <QString>

// The whole number that a text begins with (blanks before it skipped), 0 when it begins with
// none: the framework's text-to-number conversion.
qint64 LeadingInteger(const QString& text);
