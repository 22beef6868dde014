#pragma once

#include <QFlags>
#include <QString>
#include <vector>

// What of a candidate can stand in a domain name label, and why a cleaned name is no label.
namespace DomainLabel {

inline constexpr qsizetype kMaximumLength = 63;

// The name in lower case, with only a to z, 0 to 9 and "-" kept.
QString Clean(const QString& name);

enum class Fault { Empty = 1, HyphenAtEdge = 2, TooLong = 4 };
Q_DECLARE_FLAGS(Faults, Fault)
// Every reason why the cleaned name cannot be a label; none when it can.
Faults FaultsOf(const QString& cleaned);

// A text cleaned, with the part of the cleaned name that each of its characters gives: cleaning
// looks at one character at a time, so the cleaned form of a text made from pieces of this one is
// made from the pieces' parts, whatever the length of what cleaning removes.
class CleanedText {
public:
    explicit CleanedText(const QString& text);
    const QString& Cleaned() const { return cleaned_; }
    qsizetype size() const { return static_cast<qsizetype>(starts_.size()) - 1; }
    // What character i gives; empty when cleaning removes it.
    QStringView Part(qsizetype i) const { return Between(i, i + 1); }
    // What characters from..to-1 give.
    QStringView Between(qsizetype from, qsizetype to) const {
        return QStringView(cleaned_).mid(starts_[from], starts_[to] - starts_[from]);
    }

private:
    QString cleaned_;
    std::vector<qsizetype> starts_; // where each character's part begins, and the end
};

} // namespace DomainLabel

Q_DECLARE_OPERATORS_FOR_FLAGS(DomainLabel::Faults)
