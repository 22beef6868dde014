// Asking the availability service about names and keeping its answers as status codes.
#include "engine/DomainNameEngine.h"

#include "core/App.h"
#include "engine/EngineWindow.h"
#include "engine/TopLevelDomains.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/HttpClient.h"

#include <QUrl>

namespace {

// The top-level domain of a reply item "name.tld=FLAG", or -1 when it is none of the eight.
int replyDomain(const QString& item) {
    const QString domainPart = item.section(u'=', 0, 0);
    const QString key = domainPart.section(u'.', 1, 1).trimmed();
    for (int i = 0; i < static_cast<int>(topLevelDomains.size()); ++i)
        if (key.compare(QLatin1String(topLevelDomains[i].replyKey), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

bool DomainNameEngine::CheckSelectedDomains1Name(const QString& name, int id) {
    QStringList items;
    for (int i = 0; i < static_cast<int>(topLevelDomains.size()); ++i)
        if (window_.IsDomainTicked(i))
            items << name + QLatin1String(topLevelDomains[i].suffix);
    return CheckAListOfDomainNames(id, items.join(u','));
}

bool DomainNameEngine::CheckAListOfDomainNames(int id, const QString& items) {
    if (items.isEmpty())
        return false;
    // Each item is percent-encoded on its own; the commas between them are the protocol's.
    QStringList encoded;
    for (const QString& item : items.split(u','))
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(item));
    platform::HttpClient& http = window_.NewAvailabilityClient();
    const QString reply =
        http.Post(QUrl(window_.AvailabilityServiceAddress() + encoded.join(u',')), availabilityTimeout_);
    if (reply.isEmpty()) {
        platform::Alert(QStringLiteral("Problem in CheckSelectedDomains1Name"));
        return false;
    }
    return CheckAListOfDomainsParse(reply, id);
}

bool DomainNameEngine::CheckAListOfDomainsParse(const QString& reply, int id) {
    std::array<int, 8> codes{};
    bool recognised = false;
    for (const QString& item : reply.split(u',')) {
        const int domain = replyDomain(item);
        if (domain >= 0) {
            // The flag is read without the white space around it: a reply that ends in a line
            // break must not mark its last domain as taken.
            const QString flag = item.section(u'=', 1, 1).trimmed();
            codes[domain] = flag.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0
                                ? DomainStatus::Available
                                : DomainStatus::NotAvailable;
            recognised = true;
        }
        platform::YieldToEventLoop();
    }
    if (!recognised)
        return false;

    // A domain on the registration list keeps its code 4 whatever the answer: only a double
    // click takes it off the list again, and that needs the 4.
    QStringList assignments;
    QVariantList values;
    for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
        if (codes[i] == 0)
            continue;
        const QString column = QLatin1String(topLevelDomains[i].statusColumn);
        assignments << QStringLiteral("%1 = CASE WHEN %1 = 4 THEN 4 ELSE ? END").arg(column);
        values << codes[i];
    }
    values << id;
    return App::instance().SPTExecute(
        QStringLiteral("UPDATE tDomainNames SET %1 WHERE ID = ?").arg(assignments.join(QStringLiteral(", "))),
        values);
}
