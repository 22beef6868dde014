// Asking the availability service about names and keeping its answers as status codes.
#include "engine/DomainNameEngine.h"

#include "core/App.h"
#include "core/StopQuestions.h"
#include "engine/AvailabilityReply.h"
#include "engine/EngineWindow.h"
#include "engine/GridRows.h"
#include "engine/REALSQLDataGrid.h"
#include "engine/TopLevelDomains.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/HttpClient.h"
#include "platform/LongOperation.h"

#include <algorithm>
#include <QUrl>

bool DomainNameEngine::CheckSelectedDomains1Name(const QString& name, int id) {
    QStringList items;
    for (int i = 0; i < static_cast<int>(kTopLevelDomains.size()); ++i)
        if (window_.IsDomainTicked(i))
            items << name + QLatin1String(kTopLevelDomains[i].suffix);
    return CheckAListOfDomainNames(id, items.join(u','));
}

// The request waits in a local event loop and its answer is parsed with yields: it runs as a long
// operation, so that the window starts nothing inside it.
bool DomainNameEngine::CheckAListOfDomainNames(int id, const QString& items) {
    if (items.isEmpty())
        return false;
    const platform::LongOperation operation(CheckingNameStopQuestion());
    // Each item is percent-encoded on its own; the commas between them are the protocol's.
    QStringList encoded;
    for (const QString& item : items.split(u','))
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(item));
    const std::shared_ptr<platform::HttpClient> http = window_.NewAvailabilityClient();
    http->SetAnswerLimit(64 * 1024); // the domains of one name, each with its flag
    const QString reply =
        http->Post(QUrl(window_.AvailabilityServiceAddress() + encoded.join(u',')), availabilityTimeout_);
    if (reply.isEmpty()) {
        if (!platform::LongOperation::StopRequested())
            reportFailedRequest();
        return false;
    }
    return CheckAListOfDomainsParse(reply, id);
}

// Inside a batch check the message offers to stop it, so that a service that is down does not
// hold the user for one time-out per name.
void DomainNameEngine::reportFailedRequest() {
    const QString problem = QStringLiteral("Problem in CheckSelectedDomains1Name");
    if (!batchCheckRunning_) {
        platform::Alert(problem);
        return;
    }
    OfferToStop(problem, CheckingStopQuestion());
}

bool DomainNameEngine::CheckAListOfDomainsParse(const QString& reply, int id) {
    const PerDomain<int> codes = ReadAvailabilityReply(reply, [] { platform::YieldToEventLoop(); });
    if (std::all_of(codes.begin(), codes.end(), [](int code) { return code == 0; }))
        return false;

    // The answer replaces whatever code the domain had, 4 included; the registration list keeps
    // the name.
    QStringList assignments;
    QVariantList values;
    for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
        if (codes[i] == 0)
            continue;
        assignments << QStringLiteral("%1 = ?").arg(QLatin1String(kTopLevelDomains[i].statusColumn));
        values << codes[i];
    }
    values << id;
    return App::instance().SPTExecute(
        QStringLiteral("UPDATE tDomainNames SET %1 WHERE ID = ?").arg(assignments.join(QStringLiteral(", "))),
        values);
}

void DomainNameEngine::CheckSelectedDomains() {
    const auto operation = platform::LongOperation::Start(CheckingStopQuestion());
    if (!operation)
        return;
    const auto names = App::instance().SPTSelect(
        QStringLiteral(
            "SELECT * FROM tDomainNames WHERE DomainListID = ? AND lSelected = 1 ORDER BY cDomainName"),
        {window_.DomainListID()});
    if (!names)
        return;
    if (names->RecordCount() == 0) {
        platform::Alert(QStringLiteral("No domain names found to check."));
        return;
    }
    window_.SetProgress(1);
    const int count = names->RecordCount();
    batchCheckRunning_ = true;
    // A stop ends the waiting request at once, leaving that name unchecked, and the loop with it.
    for (int i = 1; !names->AtEnd(); ++i, names->MoveNext()) {
        window_.SetProgress(static_cast<int>(static_cast<double>(i) / count * 100.0));
        CheckSelectedDomains1Name(names->Text(QStringLiteral("cDomainName")),
                                  static_cast<int>(names->Integer(QStringLiteral("ID"))));
        if (!platform::YieldToEventLoop())
            break;
    }
    batchCheckRunning_ = false;
    window_.SetProgress(0);
    LoadDomainNames();
}

void DomainNameEngine::CheckCell1Domain(int row, int column) {
    const auto operation = platform::LongOperation::Start(CheckingNameStopQuestion());
    if (!operation)
        return;
    REALSQLDataGrid& grid = window_.grdDomainNames();
    const int domainIndex = DomainNameRow::GridColumnDomain(column);
    if (domainIndex < 0 || row < 1 || row > grid.Rows())
        return;
    const qint64 id = grid.Row(row).ItemData().toLongLong();
    if (id < 1)
        return;
    const auto name = App::instance().SPTSelect(
        QStringLiteral("SELECT ID, cDomainName, %1 FROM tDomainNames WHERE ID = ?").arg(StatusColumnList()),
        {id});
    if (!name)
        return;
    if (name->RecordCount() > 0) {
        const TopLevelDomain& domain = kTopLevelDomains[static_cast<std::size_t>(domainIndex)];
        const QString item =
            name->Text(QStringLiteral("cDomainName")) + u'.' + QLatin1String(domain.replyKey);
        const qint64 status = name->Integer(QLatin1String(domain.statusColumn));
        keepShownNames(true, [&] { checkCell(QLatin1String(domain.statusColumn), status, id, item); });
    }
    LoadDomainNames();
}

void DomainNameEngine::checkCell(const QString& statusColumn, qint64 status, qint64 id, const QString& item) {
    const QString setStatus = QStringLiteral("UPDATE tDomainNames SET %1 = ? WHERE ID = ?").arg(statusColumn);
    switch (status) {
    case 0:
    case 1:
        CheckAListOfDomainNames(static_cast<int>(id), item);
        break;
    case DomainStatus::Available:
        CheckSelectedAddToRegister(item);
        App::instance().SPTExecute(setStatus, {DomainStatus::OnRegistrationList, id});
        break;
    case DomainStatus::OnRegistrationList:
        CheckSelectedRemoveFromRegister(item);
        App::instance().SPTExecute(setStatus, {DomainStatus::Available, id});
        break;
    default:
        break;
    }
}

void DomainNameEngine::DomainNamesCheckingStatus(bool reset) {
    QStringList statements;
    QVariantList values;
    for (int i = 0; i < static_cast<int>(kTopLevelDomains.size()); ++i) {
        const QString column = QLatin1String(kTopLevelDomains[i].statusColumn);
        if (reset) {
            statements << QStringLiteral("UPDATE tDomainNames SET %1 = ? WHERE %1 = ?").arg(column);
            values << DomainStatus::NotChecked << DomainStatus::Pending;
        } else if (window_.IsDomainTicked(i)) {
            statements << QStringLiteral("UPDATE tDomainNames SET %1 = ? WHERE lSelected = 1 AND %1 = ?")
                              .arg(column);
            values << DomainStatus::Pending << DomainStatus::NotChecked;
        }
    }
    if (!statements.isEmpty())
        App::instance().SPTExecute(statements.join(u';') + u';', values);
    LoadDomainNames();
}
