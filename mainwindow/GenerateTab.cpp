// The "Generate Domain Names" tab: the keyword, the names grid and its buttons.
#include "mainwindow/frmMain.h"

#include "core/App.h"
#include "core/RecordSet.h"
#include "engine/GridRows.h"
#include "engine/TopLevelDomains.h"
#include "mainwindow/CategoryChooser.h"
#include "mainwindow/ResourcePictures.h"
#include "mainwindow/TextFields.h"
#include "ui_frmMain.h"

#include <QComboBox>
#include <QPushButton>

// The grid's handlers are set here, and ControlCreated among them starts the first load of the
// names, so this has to run before the grid raises that event.
void frmMain::connectGenerateTab() {
    RemoveLengthLimit(*ui->txtDomainList);
    connect(ui->cmdGenerate, &QPushButton::clicked, this, [this] { engine.GenerateDomainNames(); });
    connect(ui->cmdCheckAvail, &QPushButton::clicked, this, [this] { engine.CheckSelectedDomains(); });
    connect(ui->cmdGenSelectAll, &QPushButton::clicked, this, [this] { engine.DomainNamesSelectAll(); });
    connect(ui->cmdGenUnSelectAll, &QPushButton::clicked, this, [this] { engine.DomainNamesUnselectAll(); });
    connect(ui->cmdGenShowSelected, &QPushButton::clicked, this, &frmMain::cmdGenShowSelected_Action);
    connect(ui->cmdAddAllAvail, &QPushButton::clicked, this,
            [this] { engine.AddAllAvailableToRegistration(); });
    connect(ui->cmdCopyDomainNames, &QPushButton::clicked, this, [this] { engine.CopyDomainNames(); });
    connect(ui->cmdGenClearList, &QPushButton::clicked, this, [this] { engine.ClearDomainNamesList(); });
    // This button adds a domain list with the same call as cmdAddList on the "Lists" tab; it does
    // not go through ClearDomainNamesList.
    connect(ui->cmdGenClearList1, &QPushButton::clicked, this, [this] { engine.AddDomainList(QString()); });

    REALSQLDataGrid& grid = domainNames_;
    grid.events.ControlCreated = [this] { grdDomainNames_ControlCreated(); };
    grid.RequestRowData = [this](plugin::DataGridRow& row, RecordSet& records) {
        grdDomainNames_RequestRowData(row, records);
    };
    // The row is pinned so that it keeps showing the new tick, because the bound record set still
    // holds the values of the last load.
    grid.events.CellAction = [this](const plugin::DataGridCell& cell, int, int row, int, int) {
        domainNames_.MakeRowStatic(row);
        engine.DomainNamesSwitchSelect(row, cell.Checked());
    };
    // The grid passes the column first, while the engine takes the row first.
    grid.events.CellDblClick = [this](int column, int row, int, int) {
        engine.CheckCell1Domain(row, column);
    };
    grid.events.ColumnHeaderClick = [this](int column) { engine.DomainNamesSortOrder(column); };
}

// The six status pictures, each drawn 20 pixels from the cell's left and 1 from its top.
void frmMain::makeGridPictures() {
    // GetGridImages hands out references to these members, so they must be filled before the grid
    // asks for its first row.
    auto make = [](const char* file) {
        return plugin::DataGridPicture(ResourcePicture(QLatin1String(file)), 20, 1);
    };
    pngGreen = make("green.png");
    pngRed = make("red.png");
    pngGrey = make("grey.png");
    pngUnchecked = make("unchecked.png");
    pngDomainList = make("domainlist.png");
    pngHourglass = make("Hourglass.png");
}

// Column 1 holds the name, and each top-level domain gets one status column after it. The load
// comes last, so that the columns are set up before rows are requested.
void frmMain::grdDomainNames_ControlCreated() {
    plugin::DataGrid& grid = domainNames_;
    grid.Column(1).Header().SetText(QStringLiteral("Domain Name"));
    grid.Column(1).SetCellFactoryID(3);
    grid.Column(1).SetWidth(300);
    grid.Column(1).SetMinWidth(170);
    for (int domain = 0; domain < static_cast<int>(kTopLevelDomains.size()); ++domain) {
        // Domains count from 0 and grid columns from 1, so the index is translated by
        // StatusGridColumn and never used as a column directly.
        plugin::DataGridColumn status = grid.Column(DomainNameRow::StatusGridColumn(domain));
        status.Header().SetText(QLatin1String(kTopLevelDomains[static_cast<std::size_t>(domain)].suffix));
        status.SetCellFactoryID(1);
        status.SetWidth(55);
    }
    engine.LoadDomainNames();
}

void frmMain::grdDomainNames_RequestRowData(plugin::DataGridRow& row, RecordSet& records) {
    // The picture is chosen each time a row is requested, so a changed domain tick shows once the
    // row is asked for again.
    FillDomainNameRow(row, records, [this](plugin::DataGridRow& cells, int column, int domain, int status) {
        cells.WritableCell(column).SetImage(GetGridImages(status, IsDomainTicked(domain)));
    });
}

// The tick matters only for a status outside the four named ones: a pending name shows the
// hourglass whether its domain is ticked or not. The result refers to a member of the window and
// must not outlive it.
const plugin::DataGridPicture& frmMain::GetGridImages(int status, bool domainTicked) const {
    switch (status) {
    case DomainStatus::Available:
        return pngGreen;
    case DomainStatus::NotAvailable:
        return pngRed;
    case DomainStatus::OnRegistrationList:
        return pngDomainList;
    case DomainStatus::Pending:
        return pngHourglass;
    default:
        return domainTicked ? pngUnchecked : pngGrey;
    }
}

void frmMain::cmdGenShowSelected_Action() {
    // The flag is flipped before the caption and the reload. The caption names what the next click
    // will do: when the flag turns true, the button reads "Show All".
    ShowSelectedOnly = !ShowSelectedOnly;
    ui->cmdGenShowSelected->setText(ShowSelectedOnly ? QStringLiteral("Show All")
                                                     : QStringLiteral("Show Selected Only"));
    engine.LoadDomainNames();
}

// Fills the generator's category chooser and chooses the named category, or the first one.
void frmMain::LoadGenCategories(const QString& name) {
    // The returned choice is dropped, so with no categories or a failed read the chooser just
    // stays empty and nothing is reported from here.
    FillCategoryChooser(*ui->cboGenCategory, name);
}
