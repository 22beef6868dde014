// The "Lists" tab's view of the saved domain lists; its selected row is the current list.
#include "engine/DomainNameEngine.h"

#include "core/App.h"
#include "core/SortSettings.h"
#include "core/StopQuestions.h"
#include "engine/EngineWindow.h"
#include "engine/GridRows.h"
#include "engine/REALSQLDataGrid.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/LongOperation.h"

namespace {

// These are the same three columns that DomainListsSortOrder maps grid columns to, so a column
// added to one belongs in the other.
const SortSettings kListsSort{
    QStringLiteral("DomainLists.Order"),
    QStringLiteral("DomainLists.Direction"),
    {QStringLiteral("cListName"), QStringLiteral("cListKeyword"), QStringLiteral("tCreate")}};

} // namespace

// The name is tested only for being empty. An empty one drops the current list, with -1 as the ID
// that stands for none; any other leaves the current list and keyword as they are.
void DomainNameEngine::AddDomainList(const QString& name) {
    if (name.isEmpty()) {
        window_.SetDomainListID(-1);
        window_.SetKeywordText(QString());
    }
    window_.SetDomainListAdd(true);
    window_.SetTab(2);
}

// Binds the sorted lists to the grid, then looks for the current list's ID among them to select
// its row again.
void DomainNameEngine::LoadDomainsLists() {
    // It yields while it walks its records: the window starts nothing inside it.
    const platform::LongOperation operation(ShowingDomainListsStopQuestion());
    App& app = App::instance();
    const QString orderBy = kListsSort.OrderBy(app, QStringLiteral("cListName"));
    const auto lists = app.SPTSelect(QStringLiteral("SELECT ") + DomainListRow::Fields() +
                                     QStringLiteral(" FROM tDomainLists") + orderBy);
    if (!lists) {
        platform::Alert(
            QStringLiteral("ERROR 401: Could not retrieve the records from the Domain Lists table."));
        window_.SetCountDomainLists(0);
        return;
    }
    window_.SetCountDomainLists(lists->RecordCount());
    REALSQLDataGrid& grid = window_.grdDomainLists();
    grid.SetDataSource(lists);
    // This comes after the binding, so that an empty result also replaces the rows the grid showed
    // before.
    if (lists->RecordCount() == 0)
        return;

    // Drawing stays locked until the row is selected. A return added before the unlocking call
    // below would leave the grid locked.
    grid.SetLockDrawing(true);
    // The search walks a copy of the result, so the bound record set stays where the binding's
    // position counter says.
    RecordSet search = *lists;
    // The first row is selected when the current list is not found, for example just after it was
    // removed.
    int row = 1;
    platform::YieldUntilStopped yield;
    for (search.MoveFirst(); !search.AtEnd(); search.MoveNext()) {
        if (DomainListRow(search).id.toLongLong() == window_.DomainListID()) {
            // The copy has the grid's order, so its position serves as the grid's row number.
            row = search.Position();
            break;
        }
        yield();
    }
    grid.Selection().Set(1, row);
    grid.SetLockDrawing(false);
}

// Takes the list from the selected grid row, not from the window's current list ID, and changes
// nothing unless the answer is yes.
void DomainNameEngine::RemoveDomainList() {
    REALSQLDataGrid& grid = window_.grdDomainLists();
    const int selected = grid.Selection().FirstSelectedRow();
    if (selected < 1) {
        platform::Alert(QStringLiteral("No selections from the grid were made. Click on a row first."));
        return;
    }
    const plugin::DataGridRow row = grid.Row(selected);
    const QString answer =
        App::MessageBox(QStringLiteral("Confirm that you want to delete:  ") + row.CellText(1),
                        QStringLiteral("Yes No"), QStringLiteral("Confirm deletion of this Domain List"));
    if (!App::IsYes(answer))
        return;
    // The names and the list go together or not at all.
    const qint64 id = row.ItemData().toLongLong();
    // Both statements go in one call, names first, and the ID is passed twice because each
    // statement has its own placeholder.
    if (!App::instance().SPTExecute(QStringLiteral("DELETE FROM tDomainNames WHERE DomainListID = ?; "
                                                   "DELETE FROM tDomainLists WHERE ID = ?;"),
                                    {id, id})) {
        platform::Alert(QStringLiteral("There was a problem removing the domain from the list."));
        return;
    }
    // If the removed list was the current one, the reload no longer finds its ID and selects the
    // first remaining row.
    LoadDomainsLists();
}

void DomainNameEngine::DomainListsSortOrder(int column) {
    static const QString columns[] = {QStringLiteral("cListName"), QStringLiteral("cListKeyword"),
                                      QStringLiteral("tCreate")};
    // Grid columns count from 1 and the array from 0: column 3 gives tCreate, while 0 or 7 falls
    // back to cListName.
    const QString chosen = column >= 1 && column <= 3 ? columns[column - 1] : columns[0];
    if (kListsSort.Store(App::instance(), chosen, QStringLiteral("cListName")))
        LoadDomainsLists();
}
