#include "updater/VersionNumber.h"

#include <cmath>
#include <QLocale>
#include <QRegularExpression>

namespace {

// A reading that is not a finite number ("4e444" overflows to infinity) is no version.
double finiteOrZero(double number) {
    return std::isfinite(number) ? number : 0;
}

} // namespace

double RunningVersionNumber(const QString& text) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    return finiteOrZero(c.toDouble(text));
}

double ServedVersionNumber(const QString& text) {
    static const QRegularExpression leadingNumber(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    return match.hasMatch() ? finiteOrZero(QLocale::c().toDouble(match.captured(0).trimmed())) : 0;
}
