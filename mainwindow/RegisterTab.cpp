// The "Register Domain Names" tab: the registration list and its hand-over to the registrar.
#include "mainwindow/frmMain.h"

#include "core/RecordSet.h"
#include "engine/GridRows.h"
#include "ui_frmMain.h"

#include <QPushButton>

// CreateControls runs this before setUpGrids opens the grid, so the handlers are in place when the
// first paint raises ControlCreated and the list asks for its rows.
void frmMain::connectRegisterTab() {
    connect(ui->cmdRegisterDomains, &QPushButton::clicked, this, [this] { engine.RegDomainsOnWeb(); });
    connect(ui->cmdRegSelectAll, &QPushButton::clicked, this, [this] { engine.RegSelectAll(); });
    connect(ui->cmdRegUnSelectAll, &QPushButton::clicked, this, [this] { engine.RegUnSelectAll(); });
    connect(ui->cmdRegShowSelected, &QPushButton::clicked, this, [this] { engine.RegShowSelected(); });
    connect(ui->cmdRegClearList, &QPushButton::clicked, this, [this] { engine.RegClearList(); });

    REALSQLDataGrid& grid = registerDomains_;
    grid.events.ControlCreated = [this] { grdRegisterDomains_ControlCreated(); };
    grid.RequestRowData = [this](plugin::DataGridRow& row, RecordSet& records) {
        grdRegisterDomains_RequestRowData(row, records);
    };
    // The engine gets only the row and the new state of its box; the column is not looked at.
    grid.events.CellAction = [this](const plugin::DataGridCell& cell, int, int row, int, int) {
        registerDomains_.MakeRowStatic(row);
        engine.RegSwitchSelect(row, cell.Checked());
    };
    grid.events.ColumnHeaderClick = [this](int column) { engine.RegSortOrder(column); };
}

// The headings, widths and cell factory are set before the load, so the first rows requested meet
// the finished columns. This is only the first fill: TabPanelChange loads the list again whenever
// the panel changes to value 3.
void frmMain::grdRegisterDomains_ControlCreated() {
    plugin::DataGrid& grid = registerDomains_;
    grid.Column(1).Header().SetText(QStringLiteral("Domain Name"));
    grid.Column(2).Header().SetText(QStringLiteral("Date Added"));
    grid.Column(1).SetCellFactoryID(3);
    grid.Column(1).SetWidth(200);
    grid.Column(2).SetWidth(150);
    engine.LoadRegisterDomains();
}

void frmMain::grdRegisterDomains_RequestRowData(plugin::DataGridRow& row, RecordSet& records) {
    FillRegisterDomainRow(row, records);
}
