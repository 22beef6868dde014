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

SortSettings namesSort() {
    QStringList columns{QStringLiteral("1"), QStringLiteral("cDomainName")};
    for (const TopLevelDomain& domain : topLevelDomains)
        columns << QLatin1String(domain.sortValue);
    return {QStringLiteral("DomainNames.Order"), QStringLiteral("DomainNames.Direction"), columns};
}

} // namespace

void DomainNameEngine::LoadDomainNames() {
    App& app = App::instance();
    const SortSettings sort = namesSort();
    REALSQLDataGrid& grid = window_.grdDomainNames();
    const int scrollValue = grid.VScrollValue();

    if (window_.DomainListID() == -1) {
        window_.SetKeywordText(QString());
    } else if (window_.DomainListID() == 0) {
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
    // until the next load: the grid reads each page by the IDs it holds.
    std::optional<NameOrder> order =
        NameOrder::Read(app, window_.DomainListID(), window_.ShowsSelectedOnly(),
                        sort.Column(app, QStringLiteral("1")), sort.Descending(app));
    if (!order) {
        platform::Alert(
            QStringLiteral("ERROR 501: Could not retrieve the records from the Domain Names table."));
        return;
    }
    namesViewList_ = window_.DomainListID();
    namesViewListRows_ = order->listRows;
    namesViewListSpan_ = order->listSpan;
    const auto names = std::make_shared<RecordPages>(*app.oDB, QStringLiteral("tDomainNames"),
                                                     DomainNameRow::Fields(), std::move(order->ids));
    window_.SetCountDomainNames(names->RecordCount());
    grid.SetDataPages(names);
    grid.SetVScrollValue(scrollValue);
}

void DomainNameEngine::tickCurrentList(bool ticked) {
    App& app = App::instance();
    const int listId = window_.DomainListID();
    if (namesViewList_ != listId) {
        const auto read = app.oDB->Select(
            QStringLiteral("SELECT COUNT(*), MAX(ID) - MIN(ID) + 1 FROM tDomainNames WHERE DomainListID = ?"),
            {listId});
        namesViewList_ = listId;
        namesViewListRows_ = read.records ? read.records->Integer(1) : 0;
        namesViewListSpan_ = read.records ? read.records->Integer(2) : 0;
    }
    const NamesPlan plan = NamesPlanFor(app, namesViewListRows_, namesViewListSpan_);
    app.SPTExecute(QStringLiteral("UPDATE %1 SET lSelected = ?2 WHERE %2").arg(plan.table, plan.rows),
                   {listId, ticked ? 1 : 0});
}

void DomainNameEngine::DomainNamesSelectAll() {
    tickCurrentList(true);
    LoadDomainNames();
}

void DomainNameEngine::DomainNamesUnselectAll() {
    tickCurrentList(false);
    LoadDomainNames();
}

void DomainNameEngine::DomainNamesSwitchSelect(int row, bool ticked) {
    REALSQLDataGrid& grid = window_.grdDomainNames();
    if (row < 1 || row > grid.Rows())
        return;
    Ticks::SetOne(App::instance(), QStringLiteral("tDomainNames"), QStringLiteral("lSelected"),
                  grid.Row(row).ItemData().toLongLong(), ticked);
}

void DomainNameEngine::DomainNamesSortOrder(int column) {
    const QString chosen = column >= 2 && column <= 9 ? QLatin1String(topLevelDomains[column - 2].sortValue)
                                                      : QStringLiteral("cDomainName");
    if (namesSort().Store(App::instance(), chosen, QStringLiteral("cDomainName")))
        LoadDomainNames();
}

void DomainNameEngine::ClearDomainNamesList() {
    const platform::Answer answer = platform::AskQuestion(
        QStringLiteral("Are you sure that you would like to clear the list of domain names?"),
        QStringLiteral("Confirm clear list"), platform::QuestionButtons::YesNo);
    if (answer != platform::Answer::Yes)
        return;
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
    window_.SetDomainListID(static_cast<int>(lists.Row(selected).ItemData().toLongLong()));
    const auto list = App::instance().SPTSelect(
        QStringLiteral("SELECT cListName FROM tDomainLists WHERE ID = ?"), {window_.DomainListID()});
    if (!list || list->RecordCount() == 0) {
        platform::Alert(QStringLiteral("Could not load the Domain List name."));
        return;
    }
    window_.SetKeywordText(list->Text(1));
}
