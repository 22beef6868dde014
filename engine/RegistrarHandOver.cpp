// "Register": the ticked names of the registration list to the registrar's bulk-search page.
#include "engine/DomainNameEngine.h"

#include "core/App.h"
#include "core/ServiceAddresses.h"
#include "core/StopQuestions.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/LongOperation.h"

#include <QUrl>

namespace {

// toPercentEncoding returns plain ASCII, so reading it as Latin-1 loses nothing. A value such as
// "a&b" becomes "a%26b" and cannot end its query parameter early.
QString encoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

// The separator %0a joins the names after each has been encoded. Encoding the joined text instead
// would turn it into %250a.
QString DomainNameEngine::RegistrarAddress(const QStringList& names) {
    QStringList encodedNames;
    for (const QString& name : names)
        encodedNames << encoded(name);
    return ServiceAddresses::RegistrarSite() + QStringLiteral("/domains/searchbulk.aspx?prog_id=") +
           encoded(App::instance().cGoDaddyResellerAccount) + QStringLiteral("&domainToCheck=") +
           encodedNames.join(QStringLiteral("%0a")) + QStringLiteral("&isc=");
}

void DomainNameEngine::RegDomainsOnWeb() {
    const auto operation = platform::LongOperation::Start(HandingOverStopQuestion());
    if (!operation)
        return;
    const auto ticked = App::instance().SPTSelect(
        QStringLiteral("SELECT ID, cDomainName, tAdded, lSelected FROM tRegisterDomains WHERE lSelected = 1 "
                       "ORDER BY cDomainName"));
    // A failed read and an empty selection end here alike, with the same message.
    if (!ticked || ticked->RecordCount() == 0) {
        platform::Alert(QStringLiteral(
            "Please make sure that at least one domain is selected before chosing this option."));
        return;
    }
    QStringList names;
    for (; !ticked->AtEnd(); ticked->MoveNext()) {
        names << ticked->Text(QStringLiteral("cDomainName"));
        // The clipboard is written only after the loop, so a stop leaves its earlier content in
        // place.
        if (!platform::YieldToEventLoop())
            return; // stopped: nothing is handed over
    }
    // The copy comes before the browser is started, because the message for a failed start tells
    // the user that the names are already there.
    platform::DesktopServices().SetClipboardText(names.join(u'\r'));
    // Many names make an address that no browser can be started with; the user still has them.
    platform::OpenUrlOrSay(
        QUrl(RegistrarAddress(names), QUrl::StrictMode),
        QStringLiteral("The names are on the clipboard, but the registrar's page could not "
                       "be opened in your web browser."));
}
