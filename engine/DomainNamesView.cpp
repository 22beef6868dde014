// The "Generate Domain Names" tab's view of the current list's names.
#include "engine/DomainNameEngine.h"

#include "core/App.h"
#include "core/RecordPages.h"
#include "core/SortSettings.h"
#include "core/Ticks.h"
#include "engine/EngineWindow.h"
#include "engine/GridRows.h"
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

// Where the page queries read the names. The name index serves the order by name. For an order
// by a status SQLite would find the list's rows through that index too, one table look-up per
// row in name order, which costs several times a straight read of the table: so the table is
// read straight through when the list makes up more than a small part of it.
QString namesSource(App& app, const QString& sortColumn, int count) {
    const QString indexed = QStringLiteral(" FROM tDomainNames");
    if (sortColumn == QLatin1String("1") || sortColumn == QLatin1String("cDomainName"))
        return indexed;
    const Database::QueryResult span = app.oDB->Select(
        QStringLiteral("SELECT (SELECT MAX(ID) FROM tDomainNames) - (SELECT MIN(ID) FROM tDomainNames) + 1"));
    // Rows read straight through in the time of one look-up: about 2.5 when the names lie in the
    // table in name order, 10 when they lie scattered.
    constexpr qint64 tableReadPerLookUp = 4;
    if (!span.records || count * tableReadPerLookUp < span.records->Integer(1))
        return indexed;
    return QStringLiteral(" FROM tDomainNames NOT INDEXED");
}

} // namespace

void DomainNameEngine::LoadDomainNames() {
    App& app = App::instance();
    const SortSettings sort = namesSort();
    const QString orderBy = sort.OrderBy(app, QStringLiteral("1"), QStringLiteral("ID"));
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

    // The view reads only the pages of the rows it shows; the count is one statement, taken again
    // only when a row has changed since.
    const QString rows = QStringLiteral(" WHERE DomainListID = ?") +
                         (window_.ShowsSelectedOnly() ? QStringLiteral(" AND lSelected = 1") : QString());
    const QVariantList values{window_.DomainListID()};
    const std::optional<int> count =
        namesCount_.Take(app, QStringLiteral("SELECT COUNT(*) FROM tDomainNames") + rows, values);
    if (!count) {
        platform::Alert(
            QStringLiteral("ERROR 501: Could not retrieve the records from the Domain Names table."));
        return;
    }
    const auto names = std::make_shared<RecordPages>(
        *app.oDB,
        QStringLiteral("SELECT ") + DomainNameRow::Fields() +
            namesSource(app, sort.Column(app, QStringLiteral("1")), *count) + rows + orderBy,
        values, *count);
    window_.SetCountDomainNames(names->RecordCount());
    grid.SetDataPages(names);
    grid.SetVScrollValue(scrollValue);
}

void DomainNameEngine::keepNamesCount(const std::function<void()>& writes) {
    App& app = App::instance();
    const bool counted = namesCount_.IsCurrent(app);
    writes();
    if (counted)
        namesCount_.KeepCurrent(app);
}

void DomainNameEngine::DomainNamesSelectAll() {
    Ticks::SetAll(App::instance(), QStringLiteral("tDomainNames"), {QStringLiteral("lSelected")}, true,
                  QStringLiteral("DomainListID"), window_.DomainListID());
    LoadDomainNames();
}

void DomainNameEngine::DomainNamesUnselectAll() {
    Ticks::SetAll(App::instance(), QStringLiteral("tDomainNames"), {QStringLiteral("lSelected")}, false,
                  QStringLiteral("DomainListID"), window_.DomainListID());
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
    bool stored = false;
    keepNamesCount(
        [&] { stored = namesSort().Store(App::instance(), chosen, QStringLiteral("cDomainName")); });
    if (stored)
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
