#include "tests/support/FakeEngineWindow.h"

#include "core/RecordSet.h"
#include "engine/GridRows.h"

FakeEngineWindow::FakeEngineWindow() {
    lists.SetInteger("Cols", 3);
    lists.SetBoolean("SelectEntireRow", true);
    lists.RequestRowData = [](plugin::DataGridRow& row, RecordSet& record) {
        FillDomainListRow(row, record);
    };
    lists.events.SelectionChanged = [this] {
        ++selectionChanges;
        if (lists.Rows() < 1)
            return;
        const int last = lists.Selection().LastSelectedRow();
        domainListID = static_cast<int>(lists.Row(last > 0 ? last : 1).ItemData().toLongLong());
    };

    names.SetInteger("Cols", DomainNameRow::kGridColumns);
    // The status cells show the status code as text: the fake draws no pictures.
    names.RequestRowData = [](plugin::DataGridRow& row, RecordSet& record) {
        FillDomainNameRow(row, record, [](plugin::DataGridRow& cells, int column, int, int status) {
            cells.CellText(column, QString::number(status));
        });
    };

    registered.SetInteger("Cols", 2);
    registered.RequestRowData = [](plugin::DataGridRow& row, RecordSet& record) {
        FillRegisterDomainRow(row, record);
    };

    for (REALSQLDataGrid* grid : {&lists, &names, &registered})
        grid->Open();
    // Check boxes in the first column, as the window sets them up once a grid exists.
    names.Column(1).SetCellFactoryID(3);
    registered.Column(1).SetCellFactoryID(3);
}

QStringList FakeEngineWindow::Rows(REALSQLDataGrid& grid, int columns) {
    QStringList rows;
    for (int y = 1; y <= grid.Rows(); ++y) {
        const plugin::DataGridRow row = grid.Row(y);
        QStringList cells;
        for (int x = 1; x <= columns; ++x)
            cells << row.CellText(x);
        rows << cells.join(u'|');
    }
    return rows;
}

void FakeEngineWindow::SetProgress(int value) {
    progress = value;
    progressValues.append(value);
    if (onProgress)
        onProgress();
}

std::shared_ptr<platform::HttpClient> FakeEngineWindow::NewAvailabilityClient() {
    // Ownership is shared and the fake keeps the newest client; an earlier one lives on while its
    // caller holds it.
    http = std::make_shared<platform::HttpClient>();
    ++httpClientsMade;
    return http;
}
