#pragma once

#include <array>
#include <QString>
#include <QStringList>

// The eight top-level domains in their order: the names grid's columns 2 to 9, the requests to
// the availability service, "Add All" and the domain check boxes all follow it.
struct TopLevelDomain {
    const char* suffix;       // ".com"
    const char* statusColumn; // "nComStatus"
    const char* replyKey;     // "COM"
    const char* sortValue;    // "nCOMStatus"
};

inline constexpr std::array<TopLevelDomain, 8> topLevelDomains{{
    {".com", "nComStatus", "COM", "nCOMStatus"},
    {".org", "nOrgStatus", "ORG", "nORGStatus"},
    {".net", "nNetStatus", "NET", "nNETStatus"},
    {".info", "nInfoStatus", "INFO", "nINFOStatus"},
    {".me", "nMeStatus", "ME", "nMEStatus"},
    {".biz", "nBizStatus", "BIZ", "nBIZStatus"},
    {".us", "nUsStatus", "US", "nUSStatus"},
    {".mobi", "nMobiStatus", "MOBI", "nMOBIStatus"},
}};

// "nComStatus, nOrgStatus, ..." for a query's field list, in the order above.
inline QString StatusColumnList() {
    QStringList columns;
    for (const TopLevelDomain& domain : topLevelDomains)
        columns << QLatin1String(domain.statusColumn);
    return columns.join(QStringLiteral(", "));
}

// "Copy Names" follows the declared column order of the table instead: positions in the list
// above of ".com", ".net", ".org", ".info", ".me", ".biz", ".us", ".mobi".
inline constexpr std::array<int, 8> copyOrder{0, 2, 1, 3, 4, 5, 6, 7};

// Status codes of a name and domain.
namespace DomainStatus {
inline constexpr int NotChecked = 0; // as are an empty value and 1
inline constexpr int Available = 2;
inline constexpr int NotAvailable = 3;
inline constexpr int OnRegistrationList = 4;
inline constexpr int Pending = 5;
} // namespace DomainStatus
