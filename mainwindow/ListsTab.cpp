// The "Lists" tab: the saved domain lists and their buttons.
#include "mainwindow/frmMain.h"

#include "core/RecordSet.h"
#include "engine/GridRows.h"
#include "ui_frmMain.h"

#include <QPushButton>

void frmMain::connectListsTab() {
    connect(ui->cmdAddList, &QPushButton::clicked, this, [this] { engine.AddDomainList(QString()); });
    connect(ui->cmdRemoveList, &QPushButton::clicked, this, [this] { engine.RemoveDomainList(); });
    connect(ui->cmdImportList, &QPushButton::clicked, this, [this] { engine.ImportLists2(); });

    REALSQLDataGrid& grid = domainLists_;
    grid.events.ControlCreated = [this] { grdDomainLists_ControlCreated(); };
    grid.RequestRowData = [this](plugin::DataGridRow& row, RecordSet& records) {
        grdDomainLists_RequestRowData(row, records);
    };
    grid.events.SelectionChanged = [this] { grdDomainLists_SelectionChanged(); };
    grid.events.CellDblClick = [this](int, int, int, int) { grdDomainLists_CellDblClick(); };
    grid.events.ColumnHeaderClick = [this](int column) { engine.DomainListsSortOrder(column); };
    // The capture by reference stays valid after this function returns, because grid names the
    // member domainLists_ and not a local object. The handler only pins the row and stores
    // nothing.
    grid.events.CellAction = [&grid](const plugin::DataGridCell&, int, int row, int, int) {
        grid.MakeRowStatic(row);
    };
}

void frmMain::grdDomainLists_ControlCreated() {
    const struct {
        const char* header;
        int width;
    } columns[] = {{"List Name", 225}, {"List keyword", 150}, {"Date", 150}};
    // Grid columns count from 1 and the table from 0, so x = 2 takes the entry "List keyword" with
    // a width of 150.
    for (int x = 1; x <= 3; ++x) {
        const plugin::DataGridColumn column = domainLists_.Column(x);
        column.Header().SetText(QLatin1String(columns[x - 1].header));
        column.SetWidth(columns[x - 1].width);
    }
    // The lists are loaded only after the columns have their headers and widths.
    engine.LoadDomainsLists();
}

void frmMain::grdDomainLists_RequestRowData(plugin::DataGridRow& row, RecordSet& records) {
    FillDomainListRow(row, records);
}

// The selected row's list becomes the current one.
void frmMain::grdDomainLists_SelectionChanged() {
    // An empty grid leaves the current list as it was, since there is no row to read an id from.
    if (domainLists_.Rows() < 1)
        return;
    // With several rows selected the last one counts; when no row is selected, row 1 is used. The
    // id comes from the row's item data.
    const int last = domainLists_.Selection().LastSelectedRow();
    nDomainListID = static_cast<int>(domainLists_.Row(last > 0 ? last : 1).ItemData().toLongLong());
}

// A double click opens the list on the "Generate Domain Names" tab.
void frmMain::grdDomainLists_CellDblClick() {
    // Here the first selected row counts, unlike in SelectionChanged: with rows 2 to 4 selected,
    // the current list moves from that of row 4 to that of row 2. The id is stored before SetTab,
    // so that the list is already current when the tab changes.
    const int first = domainLists_.Selection().FirstSelectedRow();
    nDomainListID = static_cast<int>(domainLists_.Row(first > 0 ? first : 1).ItemData().toLongLong());
    SetTab(2);
}
