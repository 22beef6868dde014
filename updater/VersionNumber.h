#pragma once

#include <QString>

// The version rule: versions compare as decimal fractions, so "1.10" is 1.1 and older than 1.9.

// The running version text read in the user's locale (its decimal separator and grouping).
// A text the locale cannot read, such as "1.6" where the decimal separator is a comma, is read
// with "." as the decimal point instead.
double RunningVersionNumber(const QString& text);

// The served version text: the decimal number it begins with (blanks before it skipped), "." as the decimal
// point in every locale; 0 when it begins with no number.
double ServedVersionNumber(const QString& text);
