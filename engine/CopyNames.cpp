// "Copy Names": the ticked, available names of the current list to the clipboard.
#include "engine/DomainNameEngine.h"

#include "core/App.h"
#include "core/ServiceAddresses.h"
#include "core/StopQuestions.h"
#include "engine/EngineWindow.h"
#include "engine/frmCopyDomainNamesOptions.h"
#include "engine/TopLevelDomains.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/LongOperation.h"
#include "platform/widgets/ToolkitDialogs.h"

#include <QUrl>

namespace {

// A domain already put on the registration list is still copied as an available one.
bool isAvailable(qint64 status) {
    return status == DomainStatus::Available || status == DomainStatus::OnRegistrationList;
}

QUrl keywordResearchPage() {
    return QUrl(ServiceAddresses::KeywordResearchSite() + QStringLiteral("/o/Targeting/Explorer?__u=") +
                ServiceAddresses::KeywordToolUser() + QStringLiteral("&__c=") +
                ServiceAddresses::KeywordToolCustomer() +
                QStringLiteral("&ideaRequestType=KEYWORD_IDEAS#search.none"));
}

} // namespace

// Asks for the options, walks the ticked names of the current list, and gathers the lines in
// memory before anything reaches the clipboard.
void DomainNameEngine::CopyDomainNames() {
    // The operation is held until the method returns, so it covers the options dialog as well as
    // the walk. If it cannot start, not even the dialog is shown.
    const auto operation = platform::LongOperation::Start(CopyingNamesStopQuestion());
    if (!operation)
        return;
    frmCopyDomainNamesOptions options;
    platform::RunModal(options);
    if (!options.lOK2Copy)
        return;

    // Column names cannot be bound as values, so the status columns are put into the text, while
    // the list ID is bound.
    const auto names = App::instance().SPTSelect(
        QStringLiteral("SELECT ID, cDomainName, cDomainNameWithSpaces, %1 FROM tDomainNames "
                       "WHERE DomainListID = ? AND lSelected = 1 ORDER BY cDomainName")
            .arg(StatusColumnList()),
        {window_.DomainListID()});
    if (!names)
        return;
    if (names->RecordCount() == 0) {
        platform::Alert(QStringLiteral(
            "Please make sure that at least one domain is selected before chosing this option."));
        return;
    }

    // The clipboard is written only after the whole walk, so a stop halfway leaves its earlier
    // content in place.
    QString text;
    for (; !names->AtEnd(); names->MoveNext()) {
        QStringList lines;
        for (int index : kCopyOrder)
            if (isAvailable(names->Integer(QLatin1String(kTopLevelDomains[index].statusColumn))))
                lines << names->Text(QStringLiteral("cDomainName")) +
                             QLatin1String(kTopLevelDomains[index].suffix);
        if (!lines.isEmpty()) {
            // Option 0 replaces the lines of all available domains by one line with the spaced
            // form. A name available under three domains gives one line here and three otherwise;
            // a name with none gives no line in either case.
            if (options.nCopyDomainNamesOption == 0)
                lines = QStringList{names->Text(QStringLiteral("cDomainNameWithSpaces"))};
            for (const QString& line : lines)
                text += line + u'\r';
        }
        if (!platform::YieldToEventLoop())
            return; // stopped: nothing is copied
    }

    platform::DesktopServices().SetClipboardText(text);
    // Unlike the empty record set above, this means that names were ticked but none has an
    // available domain.
    if (text.isEmpty()) {
        platform::Alert(QStringLiteral("Please make sure that at least one domain name with available "
                                       "domains is selected before chosing this option"));
        return;
    }
    platform::Alert(QStringLiteral("Selected domain names copied to the clipboard."));
    // The research page is opened only after a copy that held at least one line.
    if (options.lLoadExternalTool)
        platform::OpenUrlOrSay(keywordResearchPage());
}
