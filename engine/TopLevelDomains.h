#pragma once

#include <array>
#include <QString>
#include <QStringList>

// The top-level domains in their order: the names grid's status columns, the requests to the
// availability service, "Add All" and the domain check boxes all follow it. Every count and list
// of the domains elsewhere is derived from this table.
struct TopLevelDomain {
    const char* suffix;       // ".com"
    const char* statusColumn; // "nComStatus"
    const char* replyKey;     // "COM"
    const char* sortValue;    // "nCOMStatus"
};

inline constexpr std::array kTopLevelDomains{std::to_array<TopLevelDomain>({
    {".com", "nComStatus", "COM", "nCOMStatus"},
    {".org", "nOrgStatus", "ORG", "nORGStatus"},
    {".net", "nNetStatus", "NET", "nNETStatus"},
    {".info", "nInfoStatus", "INFO", "nINFOStatus"},
    {".me", "nMeStatus", "ME", "nMEStatus"},
    {".biz", "nBizStatus", "BIZ", "nBIZStatus"},
    {".us", "nUsStatus", "US", "nUSStatus"},
    {".mobi", "nMobiStatus", "MOBI", "nMOBIStatus"},
})};

// One value for each top-level domain, by its position in kTopLevelDomains.
template <typename T> using PerDomain = std::array<T, kTopLevelDomains.size()>;

// "nComStatus, nOrgStatus, ..." for a query's field list, in the order above.
inline QString StatusColumnList() {
    QStringList columns;
    for (const TopLevelDomain& domain : kTopLevelDomains)
        columns << QLatin1String(domain.statusColumn);
    return columns.join(QStringLiteral(", "));
}

// "Copy Names" follows the declared column order of the table instead: positions in the list
// above of ".com", ".net", ".org", ".info", ".me", ".biz", ".us", ".mobi".
inline constexpr PerDomain<int> kCopyOrder{0, 2, 1, 3, 4, 5, 6, 7};

// Each domain stands in kCopyOrder exactly once, so a domain added above without its place there
// fails to build.
static_assert(
    [] {
        PerDomain<bool> seen{};
        for (const int position : kCopyOrder) {
            if (position < 0 || position >= static_cast<int>(seen.size()) || seen[position])
                return false;
            seen[position] = true;
        }
        return true;
    }(),
    "kCopyOrder must name every top-level domain once");

// Status codes of a name and domain.
namespace DomainStatus {
inline constexpr int NotChecked = 0; // as are an empty value and 1
inline constexpr int Available = 2;
inline constexpr int NotAvailable = 3;
inline constexpr int OnRegistrationList = 4;
inline constexpr int Pending = 5;
} // namespace DomainStatus
