/*
 * Measures an optional sign and the ASCII digits after it, then converts just that part: " -12abc"
 * gives -12, while a lone "+" converts to 0.
 */
#include "core/LeadingNumber.h"

qint64 LeadingInteger(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    if (end < trimmed.size() && (trimmed[end] == u'-' || trimmed[end] == u'+'))
        ++end;
    while (end < trimmed.size() && trimmed[end] >= u'0' && trimmed[end] <= u'9')
        ++end;
    return trimmed.left(end).toLongLong();
}
