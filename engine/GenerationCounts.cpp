#include "engine/GenerationCounts.h"

#include <QStringList>

namespace {

using DomainLabel::Fault;

// Only a count of exactly 1 takes the singular: 1 gives "1 name was not stored", 3 gives "3 names
// were not stored".
QString counted(int count, const char* one, const char* several) {
    return QString::number(count) + u' ' + QLatin1String(count == 1 ? one : several);
}

const QString kLabelLength = QStringLiteral("a domain name holds at most 63 letters, digits and hyphens");
const QString kLabelEdges = QStringLiteral("which a domain name may not");

QString refusedReport(int refused, int tooLong, int hyphenAtEdge) {
    // A name may be both too long and edged with a hyphen: the two counts may add up to more.
    const QString notStored = counted(refused, "name was not stored", "names were not stored");
    if (hyphenAtEdge == 0)
        return notStored +
               (refused == 1 ? QStringLiteral(" because it is too long: ")
                             : QStringLiteral(" because they are too long: ")) +
               kLabelLength + u'.';
    if (tooLong == 0)
        return notStored +
               (refused == 1 ? QStringLiteral(" because it begins or ends with a hyphen, ")
                             : QStringLiteral(" because they begin or end with a hyphen, ")) +
               kLabelEdges + u'.';
    return notStored + QStringLiteral(": ") + counted(tooLong, "is", "are") + QStringLiteral(" too long (") +
           kLabelLength + QStringLiteral(") and ") + counted(hyphenAtEdge, "begins or ends", "begin or end") +
           QStringLiteral(" with a hyphen, ") + kLabelEdges + u'.';
}

// Why the keyword gives no domain name, whatever is added to it: its own reasons, every one.
QString keywordReport(DomainLabel::Faults faults) {
    const QString savedList = QStringLiteral(" The list is saved with its keyword.");
    if (!faults.testFlag(Fault::HyphenAtEdge))
        return QStringLiteral("The keyword is too long to give any domain name: ") + kLabelLength + u'.' +
               savedList;
    if (!faults.testFlag(Fault::TooLong))
        return QStringLiteral("The keyword gives no domain name: a domain name does not begin or end with a "
                              "hyphen.") +
               savedList;
    return QStringLiteral("The keyword gives no domain name: ") + kLabelLength +
           QStringLiteral(" and does not begin or end with a hyphen.") + savedList;
}

} // namespace

// Expects TooLong, HyphenAtEdge or both: refusedReport takes a zero count of one to mean that the
// other explains every refusal.
void GenerationCounts::CountRefused(DomainLabel::Faults faults) {
    ++refused;
    if (faults.testFlag(Fault::TooLong))
        ++tooLong;
    if (faults.testFlag(Fault::HyphenAtEdge))
        ++hyphenAtEdge;
}

QString GenerationCounts::Report() const {
    // A single usable label is enough to skip the keyword message. When it applies, it replaces
    // the paragraphs below, lost names included. An Empty fault alone does not lead here.
    if (domainLabels == 0 && (keywordFaults & (Fault::TooLong | Fault::HyphenAtEdge)))
        return keywordReport(keywordFaults);
    QStringList paragraphs;
    if (refused > 0)
        paragraphs << refusedReport(refused, tooLong, hyphenAtEdge);
    if (lost > 0)
        paragraphs << counted(lost, "name written earlier was lost", "names written earlier were lost") +
                          QStringLiteral(" after a database error and ") +
                          (lost == 1 ? QStringLiteral("is") : QStringLiteral("are")) +
                          QStringLiteral(" not in the list.");
    return paragraphs.join(QStringLiteral("\n\n"));
}
