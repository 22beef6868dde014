#include "engine/DomainLabel.h"

#include <algorithm>

namespace DomainLabel {

namespace {

bool keptInName(char16_t u) {
    return (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-';
}

// What one character gives. A letter outside ASCII may have an ASCII lower case (the Kelvin sign
// gives "k"); no character outside the Basic Multilingual Plane has one, so a surrogate gives
// nothing whether it is paired or not.
void appendCleaned(QChar c, QString& out) {
    char16_t u = c.unicode();
    if (u < 0x80) {
        if (u >= u'A' && u <= u'Z')
            u += u'a' - u'A';
        if (keptInName(u))
            out.append(QChar(u));
        return;
    }
    if (c.isSurrogate())
        return;
    for (const QChar lower : QString(c).toLower())
        if (keptInName(lower.unicode()))
            out.append(lower);
}

} // namespace

QString Clean(const QString& name) {
    // Most names are clean already, and are kept as they are without a copy.
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return keptInName(c.unicode()); }))
        return name;
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : name)
        appendCleaned(c, cleaned);
    return cleaned;
}

Faults FaultsOf(const QString& cleaned) {
    Faults faults;
    if (cleaned.isEmpty())
        return Fault::Empty;
    if (cleaned.startsWith(u'-') || cleaned.endsWith(u'-'))
        faults |= Fault::HyphenAtEdge;
    if (cleaned.size() > kMaximumLength)
        faults |= Fault::TooLong;
    return faults;
}

CleanedText::CleanedText(const QString& text) {
    starts_.reserve(text.size() + 1);
    for (const QChar c : text) {
        starts_.push_back(cleaned_.size());
        appendCleaned(c, cleaned_);
    }
    starts_.push_back(cleaned_.size());
}

} // namespace DomainLabel
