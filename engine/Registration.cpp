// The registration list: the full domain names the user means to register.
#include "engine/DomainNameEngine.h"

#include "core/App.h"
#include "core/SortSettings.h"
#include "core/StopQuestions.h"
#include "core/Ticks.h"
#include "engine/EngineWindow.h"
#include "engine/GridRows.h"
#include "engine/REALSQLDataGrid.h"
#include "engine/TopLevelDomains.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/LongOperation.h"

#include <algorithm>
#include <cmath>

namespace {

// RegSortOrder stores the choice through this object and LoadRegisterDomains builds its ORDER BY
// from it, so both must keep using the same one.
const SortSettings kRegistrationSort{QStringLiteral("RegisterDomains.Order"),
                                     QStringLiteral("RegisterDomains.Direction"),
                                     {QStringLiteral("cDomainName"), QStringLiteral("tAdded")}};

} // namespace

// The look-up and the insert both use the lower-case form, so "Foo.COM" and "foo.com" share one
// row. CheckSelectedRemoveFromRegister lowers its name in the same way, and would miss rows stored
// otherwise.
void DomainNameEngine::CheckSelectedAddToRegister(const QString& name) {
    App& app = App::instance();
    const QString lower = name.toLower();
    const auto existing =
        app.SPTSelect(QStringLiteral("SELECT ID FROM tRegisterDomains WHERE cDomainName = ?"), {lower});
    // A failed look-up adds nothing, as it cannot tell whether the name is already listed.
    if (!existing || existing->RecordCount() > 0)
        return;
    // The new row starts ticked, so RegDomainsOnWeb picks it up without a further click. SQLite's
    // DATETIME() gives the current time in UTC.
    app.SPTExecute(
        QStringLiteral(
            "INSERT INTO tRegisterDomains (cDomainName, lSelected, tAdded) VALUES (?, 1, DATETIME())"),
        {lower});
}

void DomainNameEngine::CheckSelectedRemoveFromRegister(const QString& name) {
    App::instance().SPTExecute(QStringLiteral("DELETE FROM tRegisterDomains WHERE cDomainName = ?"),
                               {name.toLower()});
}

// False means only that the user stopped. An unknown column or a failed read returns true, so that
// AddAllAvailableToRegistration goes on with the next domain.
bool DomainNameEngine::AddAllAvailable1DomainName(const QString& statusColumn, const QString& suffix) {
    // The column name stands in the statement text, so it must be one of the domains' columns.
    const bool known =
        std::any_of(kTopLevelDomains.begin(), kTopLevelDomains.end(),
                    [&](const TopLevelDomain& d) { return statusColumn == QLatin1String(d.statusColumn); });
    if (!known)
        return true;
    App& app = App::instance();
    const auto available = app.SPTSelect(
        QStringLiteral("SELECT ID, cDomainName, %1 FROM tDomainNames WHERE DomainListID = ? AND %1 = 2")
            .arg(statusColumn),
        {window_.DomainListID()});
    if (!available)
        return true;
    for (; !available->AtEnd(); available->MoveNext()) {
        // tDomainNames holds the name without its domain, so "example" with the suffix ".com" is
        // listed as "example.com".
        CheckSelectedAddToRegister(available->Text(QStringLiteral("cDomainName")) + suffix);
        // Code 2 (available) becomes 4 (on the registration list). A name that was on the list
        // before gets the 4 as well, although no row is added for it.
        app.SPTExecute(QStringLiteral("UPDATE tDomainNames SET %1 = 4 WHERE ID = ?").arg(statusColumn),
                       {available->Integer(QStringLiteral("ID"))});
        // The yield comes after both writes, so a stop falls between two names and not between a
        // name's list entry and its code.
        if (!platform::YieldToEventLoop())
            return false;
    }
    return true;
}

void DomainNameEngine::AddAllAvailableToRegistration() {
    const auto operation = platform::LongOperation::Start(AddingAvailableStopQuestion());
    if (!operation)
        return;
    window_.SetProgress(100);
    // With eight domains a step is 12.5. Adding 0.5 before floor rounds halves up: the bar shows
    // 13, 25, 38 and so on, and reaches 100 at the last domain.
    const double stepPerDomain = 100.0 / static_cast<double>(kTopLevelDomains.size());
    for (int k = 1; k <= static_cast<int>(kTopLevelDomains.size()); ++k) {
        window_.SetProgress(static_cast<int>(std::floor(stepPerDomain * k + 0.5)));
        window_.RedrawNow();
        const TopLevelDomain& domain = kTopLevelDomains[k - 1];
        // A stop leaves the loop but not the method: the bar still has to be cleared, and the
        // names reloaded to show the codes changed so far.
        if (!AddAllAvailable1DomainName(QLatin1String(domain.statusColumn), QLatin1String(domain.suffix)))
            break;
    }
    window_.SetProgress(0);
    LoadDomainNames();
}

void DomainNameEngine::LoadRegisterDomains() {
    // It yields while it walks its records: the window starts nothing inside it.
    const platform::LongOperation operation(ShowingRegistrationListStopQuestion());
    App& app = App::instance();
    const QString orderBy = kRegistrationSort.OrderBy(app, QStringLiteral("cDomainName"));
    // The filter is read before it is reset, so it holds for a single load. RegShowSelected sets
    // it just before calling here, and the next load from elsewhere shows the whole list again.
    const bool selectedOnly = window_.RegShowsSelectedOnly();
    window_.SetRegShowSelectedOnly(false);
    const auto names = app.SPTSelect(
        QStringLiteral("SELECT ") + RegisterDomainRow::Fields() + QStringLiteral(" FROM tRegisterDomains") +
        (selectedOnly ? QStringLiteral(" WHERE lSelected = 1") : QString()) + orderBy);
    if (!names) {
        platform::Alert(
            QStringLiteral("ERROR 401: Could not retrieve the records from the tRegisterDomains table."));
        // Returning here leaves the clipboard and the grid's current binding as they were.
        return;
    }
    QString clipboard;
    platform::YieldUntilStopped yield;
    // The loop does not look at the outcome of the yield, so it runs to the last record and the
    // clipboard gets every name shown, each followed by a carriage return. An empty list puts an
    // empty text there.
    for (names->MoveFirst(); !names->AtEnd(); names->MoveNext()) {
        clipboard += RegisterDomainRow(*names).name + u'\r';
        yield();
    }
    platform::DesktopServices().SetClipboardText(clipboard);
    names->MoveFirst();
    // The grid shares ownership of the record set, which therefore outlives this method.
    window_.grdRegisterDomains().SetDataSource(names);
}

void DomainNameEngine::RegSelectAll() {
    Ticks::SetAll(App::instance(), QStringLiteral("tRegisterDomains"), {QStringLiteral("lSelected")}, true);
    LoadRegisterDomains();
}

void DomainNameEngine::RegUnSelectAll() {
    Ticks::SetAll(App::instance(), QStringLiteral("tRegisterDomains"), {QStringLiteral("lSelected")}, false);
    LoadRegisterDomains();
}

void DomainNameEngine::RegSwitchSelect(int row, bool selected) {
    REALSQLDataGrid& grid = window_.grdRegisterDomains();
    // Grid rows count from 1, so 0 and anything past the last row are ignored.
    if (row < 1 || row > grid.Rows())
        return;
    // The item data of the row, read as a number, tells Ticks which record to change. The list is
    // not reloaded, so under a filter an unticked row stays in view until the next load.
    Ticks::SetOne(App::instance(), QStringLiteral("tRegisterDomains"), QStringLiteral("lSelected"),
                  grid.Row(row).ItemData().toLongLong(), selected);
}

void DomainNameEngine::RegShowSelected() {
    window_.SetRegShowSelectedOnly(true);
    LoadRegisterDomains();
}

void DomainNameEngine::RegSortOrder(int column) {
    // Column 2 sorts by the date added, and every other column by name.
    const QString chosen = column == 2 ? QStringLiteral("tAdded") : QStringLiteral("cDomainName");
    if (kRegistrationSort.Store(App::instance(), chosen, QStringLiteral("cDomainName")))
        LoadRegisterDomains();
}

void DomainNameEngine::RegClearList() {
    const platform::Answer answer = platform::AskQuestion(
        QStringLiteral("Are you sure that you would like to clear the list of domain names?"),
        QStringLiteral("Confirm clear list"), platform::QuestionButtons::YesNoCancel);
    // No and Cancel both leave the list untouched.
    if (answer != platform::Answer::Yes)
        return;
    App& app = App::instance();
    // The codes 4 go back to 2 only when the list really was emptied: a name still on the list
    // must keep its 4, or no double click could take it off again.
    if (app.SPTExecute(QStringLiteral("DELETE FROM tRegisterDomains WHERE 1=1"))) {
        // One UPDATE for each domain, joined with semicolons and run in a single call. They have
        // no DomainListID condition, so the codes go back in every list of names, not just the one
        // in the window.
        QStringList resets;
        for (const TopLevelDomain& domain : kTopLevelDomains)
            resets << QStringLiteral("UPDATE tDomainNames SET %1 = 2 WHERE %1 = 4")
                          .arg(QLatin1String(domain.statusColumn));
        app.SPTExecute(resets.join(u';') + u';');
    }
    // The reload also runs when the delete failed, so the grid shows what the table really holds.
    LoadRegisterDomains();
}
