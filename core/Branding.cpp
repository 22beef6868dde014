// The branding lines that rename the program and fill its links.
#include "core/App.h"

#include "core/ServiceAddresses.h"

void App::LoadConfigParams(const QString& line) {
    const QStringList pieces = line.split(u'|');
    if (pieces.size() < 2)
        return; // a key without "|" carries no value and changes nothing
    const QString& key = pieces[0];
    const QString& value = pieces[1];
    auto is = [&key](QLatin1String name) { return key.compare(name, Qt::CaseInsensitive) == 0; };

    if (is(QLatin1String("brandname"))) {
        cAppBrandName = value.isEmpty() ? QStringLiteral("Orvanta") : value;
    } else if (is(QLatin1String("godaddyacct"))) {
        cGoDaddyResellerAccount = value.isEmpty() ? ServiceAddresses::ResellerAccount() : value;
    } else if (is(QLatin1String("godaddyurl"))) {
        cGoDaddyResellerURL = value.isEmpty() ? ServiceAddresses::StorefrontSite() : value;
    } else {
        for (int n = 1; n <= 8; ++n) {
            if (key.compare(QStringLiteral("label%1").arg(n), Qt::CaseInsensitive) == 0) {
                cLinkText[n - 1] = value;
                return;
            }
            if (key.compare(QStringLiteral("link%1").arg(n), Qt::CaseInsensitive) == 0) {
                cLinkURL[n - 1] = value;
                return;
            }
        }
    }
}
