// The "Generate Domain Names" tab's view of the current list's names.
#include "engine/DomainNameEngine.h"

#include "core/App.h"
#include "core/RecordPages.h"
#include "core/SortSettings.h"
#include "core/Ticks.h"
#include "engine/EngineWindow.h"
#include "engine/GridRows.h"
#include "engine/NameOrder.h"
#include "engine/REALSQLDataGrid.h"
#include "engine/TopLevelDomains.h"
#include "platform/Dialogs.h"

namespace {

// Besides the name and each domain's sort value, "1" is listed because it is the default setting;
// LoadDomainNames reads it as the name order.
SortSettings namesSort() {
    QStringList columns{QStringLiteral("1"), QStringLiteral("cDomainName")};
    for (const TopLevelDomain& domain : kTopLevelDomains)
        columns << QLatin1String(domain.sortValue);
    return {QStringLiteral("DomainNames.Order"), QStringLiteral("DomainNames.Direction"), columns};
}

} // namespace

// Settles the keyword box and, for ID 0, the current list; then gets the row IDs, from the last
// load if they still hold, and hands them to the grid as pages. The list must be settled first,
// because both the reuse test and the read depend on its ID.
void DomainNameEngine::LoadDomainNames() {
    App& app = App::instance();
    const SortSettings sort = namesSort();
    REALSQLDataGrid& grid = window_.grdDomainNames();
    // The scroll position is taken before the new pages are set and put back after them, so a
    // reload keeps the user's place.
    const int scrollValue = grid.VScrollValue();

    if (window_.DomainListID() == -1) {
        window_.SetKeywordText(QString());
    } else if (window_.DomainListID() == 0) {
        // ID 0 means that no list has been chosen yet: the first by keyword becomes the current
        // one. With no lists at all the ID stays 0.
        const auto lists =
            app.SPTSelect(QStringLiteral("SELECT ID, cListKeyword FROM tDomainLists ORDER BY cListKeyword"));
        if (lists && lists->RecordCount() > 0) {
            window_.SetDomainListID(static_cast<int>(lists->Integer(1)));
            window_.SetKeywordText(lists->Text(2));
        }
    } else {
        // A list that no longer exists shows an empty keyword box and no names.
        const auto list = app.SPTSelect(QStringLiteral("SELECT cListKeyword FROM tDomainLists WHERE ID = ?"),
                                        {window_.DomainListID()});
        if (list)
            window_.SetKeywordText(list->Text(1));
    }

    // The IDs of the rows, in the view's order, are read now in one pass and are the view's rows
    // until the next load: the grid reads each page by the IDs it holds. The rows read last are
    // shown again while the file holds the same names; reversed for the other direction.
    QString column = sort.Column(app, QStringLiteral("1"));
    // Both spellings of the name order become one, so that the comparison below and the one in
    // keepShownNames see them as equal.
    if (column == QLatin1String("1"))
        column = QStringLiteral("cDomainName");
    const bool descending = sort.Descending(app);
    // The version is taken before the rows are read. A change during the read then leaves an older
    // version stored with them, and the next load reads again instead of trusting them.
    const Database::FileVersion version = app.oDB->Version();
    ShownNames& shown = shownNames_;
    // The direction is left out of this test on purpose, since a changed direction needs only a
    // reversal, not a new read.
    const bool again = shown.ids && shown.version.data >= 0 && shown.version == version &&
                       shown.list == window_.DomainListID() &&
                       shown.selectedOnly == window_.ShowsSelectedOnly() && shown.column == column;
    if (again && shown.descending != descending) {
        // IDs 4, 9, 2 become 2, 9, 4 in a new vector. The old one is shared with the pages the
        // grid holds, so it must not be changed in place.
        shown.ids = std::make_shared<const std::vector<std::int64_t>>(shown.ids->rbegin(), shown.ids->rend());
        shown.descending = descending;
    } else if (!again) {
        std::optional<NameOrder> order =
            NameOrder::Read(app, window_.DomainListID(), window_.ShowsSelectedOnly(), column, descending);
        if (!order) {
            // Clearing the version makes the next load read afresh, although the earlier IDs are
            // still held. The grid keeps the pages it had.
            shown.version = {};
            platform::Alert(
                QStringLiteral("ERROR 501: Could not retrieve the records from the Domain Names table."));
            return;
        }
        // The values stand in the order of the members of ShownNames, so a member added there
        // needs its value at the same place here.
        shown = {window_.DomainListID(),
                 window_.ShowsSelectedOnly(),
                 column,
                 descending,
                 std::make_shared<const std::vector<std::int64_t>>(std::move(order->ids)),
                 order->listRows,
                 order->listSpan,
                 version};
    }
    const auto names = std::make_shared<RecordPages>(*app.oDB, QStringLiteral("tDomainNames"),
                                                     DomainNameRow::Fields(), shown.ids);
    window_.SetCountDomainNames(names->RecordCount());
    grid.SetDataPages(names);
    grid.SetVScrollValue(scrollValue);
}

// Compares the file's version before and after the writes and, if only these writes can have
// changed it, moves the stored version forward. It cannot see what the writes do: the caller must
// make sure that they add or remove no names and change no ticks that a selected-only view depends
// on.
void DomainNameEngine::keepShownNames(bool writesStatuses, const std::function<void()>& writes) {
    Database& db = *App::instance().oDB;
    // This must be settled before the writes, which themselves move the file's version. Rows that
    // were out of date already must not be made to look current.
    const bool current = shownNames_.version.data >= 0 && shownNames_.version == db.Version();
    writes();
    const Database::FileVersion after = db.Version();
    // Another connection's commit, a schema change or an undone transaction meanwhile is a change
    // these writes do not account for.
    if (current && (!writesStatuses || shownNames_.column == QLatin1String("cDomainName")) &&
        after.data == shownNames_.version.data && after.schema == shownNames_.version.schema &&
        after.undone == shownNames_.version.undone)
        shownNames_.version = after;
}

void DomainNameEngine::tickCurrentList(bool ticked) {
    App& app = App::instance();
    const int listId = window_.DomainListID();
    std::int64_t listRows = shownNames_.listRows;
    std::int64_t listSpan = shownNames_.listSpan;
    // The sizes kept from the last load belong to the list it read. For another list they are
    // queried: IDs 10, 11 and 15 give 3 rows and a span of 6. A failed query gives 0 for both.
    if (shownNames_.list != listId) {
        const auto read = app.oDB->Select(
            QStringLiteral("SELECT COUNT(*), MAX(ID) - MIN(ID) + 1 FROM tDomainNames WHERE DomainListID = ?"),
            {listId});
        listRows = read.records ? read.records->Integer(1) : 0;
        listSpan = read.records ? read.records->Integer(2) : 0;
    }
    const NamesPlan plan = NamesPlanFor(app, listRows, listSpan);
    // The tick is the second value bound but stands first in the statement, hence the numbered
    // placeholder. The table and the condition are text from the plan.
    app.SPTExecute(QStringLiteral("UPDATE %1 SET lSelected = ?2 WHERE %2").arg(plan.table, plan.rows),
                   {listId, ticked ? 1 : 0});
}

void DomainNameEngine::DomainNamesSelectAll() {
    // This write does not go through keepShownNames, because ticks can change which names a
    // selected-only view holds.
    tickCurrentList(true);
    LoadDomainNames();
}

void DomainNameEngine::DomainNamesUnselectAll() {
    tickCurrentList(false);
    LoadDomainNames();
}

// Stores one tick by the ID the row carries and does not reload, so the rows stay where they are
// until the next load. Rows outside 1 to the row count are ignored.
void DomainNameEngine::DomainNamesSwitchSelect(int row, bool ticked) {
    REALSQLDataGrid& grid = window_.grdDomainNames();
    if (row < 1 || row > grid.Rows())
        return;
    Ticks::SetOne(App::instance(), QStringLiteral("tDomainNames"), QStringLiteral("lSelected"),
                  grid.Row(row).ItemData().toLongLong(), ticked);
}

void DomainNameEngine::DomainNamesSortOrder(int column) {
    const int domain = DomainNameRow::GridColumnDomain(column);
    // A grid column that belongs to no domain gives a negative index and sorts by name.
    const QString chosen =
        domain >= 0 ? QLatin1String(kTopLevelDomains[domain].sortValue) : QStringLiteral("cDomainName");
    bool stored = false;
    // Storing a setting moves no rows, so the rows read before stay usable. If only the direction
    // changed, the load below just reverses them.
    keepShownNames(
        false, [&] { stored = namesSort().Store(App::instance(), chosen, QStringLiteral("cDomainName")); });
    if (stored)
        LoadDomainNames();
}

void DomainNameEngine::ClearDomainNamesList() {
    const platform::Answer answer = platform::AskQuestion(
        QStringLiteral("Are you sure that you would like to clear the list of domain names?"),
        QStringLiteral("Confirm clear list"), platform::QuestionButtons::YesNo);
    if (answer != platform::Answer::Yes)
        return;
    // Only the names are deleted; the list's own row in tDomainLists stays.
    App::instance().SPTExecute(QStringLiteral("DELETE FROM tDomainNames WHERE DomainListID = ?"),
                               {window_.DomainListID()});
    LoadDomainNames();
}

void DomainNameEngine::ShowDomainNames() {
    REALSQLDataGrid& lists = window_.grdDomainLists();
    const int selected = lists.Selection().FirstSelectedRow();
    if (selected < 1) {
        window_.SetKeywordText(QString());
        return;
    }
    // The ID is set before the query, which reads it back from the window. With no row selected,
    // the method has returned above and the current list is unchanged.
    window_.SetDomainListID(static_cast<int>(lists.Row(selected).ItemData().toLongLong()));
    const auto list = App::instance().SPTSelect(
        QStringLiteral("SELECT cListName FROM tDomainLists WHERE ID = ?"), {window_.DomainListID()});
    if (!list || list->RecordCount() == 0) {
        platform::Alert(QStringLiteral("Could not load the Domain List name."));
        return;
    }
    window_.SetKeywordText(list->Text(1));
}
