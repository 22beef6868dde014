#pragma once

#include <QString>

// The version rule: versions compare as decimal fractions, so "1.10" is 1.1 and older than 1.9.

// The running version text ("major.minor") read with the C locale's rules: "." is the decimal
// point and nothing is grouped, whatever the user's locale, so "1.100" is 1.1 also where "."
// groups thousands. 0 when the text is not a finite number.
double RunningVersionNumber(const QString& text);

// The served version text: the decimal number it begins with (blanks before it skipped), "." as the decimal
// point in every locale; 0 when it begins with no number or the number is not finite.
double ServedVersionNumber(const QString& text);
