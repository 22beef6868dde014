/*
 * Supplies the service addresses and account values the program uses as plain text. Most are
 * looked up in the environment on each call and fall back to a built-in value, so nothing is
 * cached here; the two keyword tool identifiers are fixed.
 */
#include "core/ServiceAddresses.h"

#include <QtGlobal>

namespace ServiceAddresses {
namespace {

// An unset variable and one set to nothing both read as empty, so an empty override cannot blank
// an address.
QString overridable(const char* variable, const char* builtIn) {
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? QString::fromLatin1(builtIn) : value;
}

} // namespace

QString AddOnWordService() {
    return overridable("VANTREL_ADDON_WORD_SERVICE", "http://addons.vantrel.example/Vantrel/Vantreltest.php");
}
QString AvailabilityService() {
    return overridable("VANTREL_AVAILABILITY_SERVICE",
                       "http://availability.vantrel.example/cknames.php?list=");
}
QString UpdateService() {
    return overridable("VANTREL_UPDATE_SERVICE", "http://updates.vantrel.example/updates/updatesmain.php");
}
QString NewsPage() {
    return overridable("VANTREL_NEWS_PAGE", "http://news.vantrel.example/Vantrel/");
}
QString PublisherWebSite() {
    return overridable("VANTREL_PUBLISHER_WEB_SITE", "http://www.vantrel.example");
}
QString RegistrarSite() {
    return overridable("VANTREL_REGISTRAR_SITE", "http://registrar.vantrel.example");
}
// The copy command appends a path that begins with "/", so an override should not end in one.
QString KeywordResearchSite() {
    return overridable("VANTREL_KEYWORD_RESEARCH_SITE", "https://keywords.vantrel.example");
}
QString KeywordToolUser() {
    return QStringLiteral("1000000001");
}
QString KeywordToolCustomer() {
    return QStringLiteral("1000000002");
}
QString StorefrontSite() {
    return overridable("VANTREL_STOREFRONT_SITE", "http://www.storefront.vantrel.example/");
}
QString ResellerAccount() {
    return overridable("VANTREL_RESELLER_ACCOUNT", "100001");
}

} // namespace ServiceAddresses
