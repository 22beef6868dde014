#pragma once

#include <QString>

// The addresses of the publisher's services and the built-in reseller account, in one place.
// Each built-in default lies on a reserved ".example" host; an environment variable of the same
// name as the function, in upper case with a "VANTREL_" prefix, overrides it (see the README).
namespace ServiceAddresses {

QString AddOnWordService();    // VANTREL_ADDON_WORD_SERVICE
QString AvailabilityService(); // VANTREL_AVAILABILITY_SERVICE, ends in "/cknames.php?list="
QString UpdateService();       // VANTREL_UPDATE_SERVICE
QString NewsPage();            // VANTREL_NEWS_PAGE
QString PublisherWebSite();    // VANTREL_PUBLISHER_WEB_SITE, without a trailing "/"
QString RegistrarSite();       // VANTREL_REGISTRAR_SITE, scheme and host only
QString KeywordResearchSite(); // VANTREL_KEYWORD_RESEARCH_SITE, scheme and host only
QString KeywordToolUser();     // the advertising account's "__u" identifier
QString KeywordToolCustomer(); // the advertising account's "__c" identifier
QString StorefrontSite();      // VANTREL_STOREFRONT_SITE, "http://www." ... "/"
QString ResellerAccount();     // VANTREL_RESELLER_ACCOUNT

} // namespace ServiceAddresses
