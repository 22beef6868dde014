// The registration list: the full domain names the user means to register.
#include "engine/DomainNameEngine.h"

#include "core/App.h"
#include "engine/EngineWindow.h"
#include "engine/TopLevelDomains.h"
#include "platform/EventLoop.h"

#include <algorithm>

void DomainNameEngine::CheckSelectedAddToRegister(const QString& name) {
    App& app = App::instance();
    const QString lower = name.toLower();
    const auto existing =
        app.SPTSelect(QStringLiteral("SELECT ID FROM tRegisterDomains WHERE cDomainName = ?"), {lower});
    if (!existing || existing->RecordCount() > 0)
        return;
    app.SPTExecute(
        QStringLiteral(
            "INSERT INTO tRegisterDomains (cDomainName, lSelected, tAdded) VALUES (?, 1, DATETIME())"),
        {lower});
}

void DomainNameEngine::CheckSelectedRemoveFromRegister(const QString& name) {
    App::instance().SPTExecute(QStringLiteral("DELETE FROM tRegisterDomains WHERE cDomainName = ?"),
                               {name.toLower()});
}

void DomainNameEngine::AddAllAvailable1DomainName(const QString& statusColumn, const QString& suffix) {
    // The column name stands in the statement text, so it must be one of the eight.
    const bool known =
        std::any_of(topLevelDomains.begin(), topLevelDomains.end(),
                    [&](const TopLevelDomain& d) { return statusColumn == QLatin1String(d.statusColumn); });
    if (!known)
        return;
    App& app = App::instance();
    const auto available = app.SPTSelect(
        QStringLiteral("SELECT ID, cDomainName, %1 FROM tDomainNames WHERE DomainListID = ? AND %1 = 2")
            .arg(statusColumn),
        {window_.DomainListID()});
    if (!available)
        return;
    for (; !available->AtEnd(); available->MoveNext()) {
        CheckSelectedAddToRegister(available->Text(QStringLiteral("cDomainName")) + suffix);
        app.SPTExecute(QStringLiteral("UPDATE tDomainNames SET %1 = 4 WHERE ID = ?").arg(statusColumn),
                       {available->Integer(QStringLiteral("ID"))});
        platform::YieldToEventLoop();
    }
}
