#include "engine/AvailabilityReply.h"

#include <QStringList>

namespace {

// The top-level domain of a reply item "name.tld=FLAG", or -1 when it is none of the table's.
int replyDomain(const QString& item) {
    const QString domainPart = item.section(u'=', 0, 0);
    const QString key = domainPart.section(u'.', 1, 1).trimmed();
    for (int i = 0; i < static_cast<int>(kTopLevelDomains.size()); ++i)
        if (key.compare(QLatin1String(kTopLevelDomains[static_cast<std::size_t>(i)].replyKey),
                        Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

PerDomain<int> ReadAvailabilityReply(const QString& reply, const std::function<void()>& afterEachItem) {
    PerDomain<int> codes{};
    for (const QString& item : reply.split(u',')) {
        const int domain = replyDomain(item);
        if (domain >= 0) {
            // The flag is read without the white space around it: a reply that ends in a line
            // break must not mark its last domain as taken.
            const QString flag = item.section(u'=', 1, 1).trimmed();
            codes[static_cast<std::size_t>(domain)] =
                flag.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0 ? DomainStatus::Available
                                                                           : DomainStatus::NotAvailable;
        }
        if (afterEachItem)
            afterEachItem();
    }
    return codes;
}
