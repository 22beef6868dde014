// The "Maintain Add-On Words" tab: the word list of the maintenance category and its buttons.
#include "mainwindow/frmMain.h"

#include "core/AddOnWordStore.h"
#include "core/App.h"
#include "core/RecordSet.h"
#include "core/Ticks.h"
#include "mainwindow/frmAddWord.h"
#include "platform/Dialogs.h"
#include "ui_frmMain.h"

#include <QComboBox>

namespace {

const QString orderKey = QStringLiteral("AddOn.Order");
const QString directionKey = QStringLiteral("AddOn.Direction");
const QString defaultOrder = QStringLiteral("cWord");

// The stored sort column takes part in the statement text, so only the columns that the header
// clicks store are taken; anything else sorts by the word.
QString sortColumn(const QString& stored) {
    for (const char* column : {"cWord", "lPrefix", "lSuffix"})
        if (stored.compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
            return QLatin1String(column);
    return defaultOrder;
}

QString sortDirection(const QString& stored) {
    return stored.compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0 ? QStringLiteral(" DESC")
                                                                           : QString();
}

} // namespace

void frmMain::grdMaintAddOns_ControlCreated() {
    plugin::DataGrid& grid = maintAddOns_;
    grid.Column(1).Header().SetText(QStringLiteral("Add-on Word"));
    grid.Column(2).Header().SetText(QStringLiteral("Beginning"));
    grid.Column(3).Header().SetText(QStringLiteral("Ending"));
    grid.Column(2).SetCellFactoryID(3);
    grid.Column(3).SetCellFactoryID(3);
    grid.Column(2).SetAlignment(1);
    grid.Column(2).SetWidth(80);
    grid.Column(3).SetWidth(80);
}

// The record's fields: ID, cWord, lPrefix, lSuffix. The check-box cells get their own cells by
// their text before their values are set.
void frmMain::grdMaintAddOns_RequestRowData(plugin::DataGridRow& row, RecordSet& records) {
    row.SetItemData(records.Text(1));
    row.CellText(1, records.Text(2));
    row.CellText(2, QStringLiteral(" "));
    row.CellText(3, QStringLiteral(" "));
    row.Cell(2).SetValue(static_cast<int>(records.Integer(3)));
    row.Cell(3).SetValue(static_cast<int>(records.Integer(4)));
}

// The row is pinned so that it keeps showing the tick: the bound record set still holds the
// values of the last load.
void frmMain::grdMaintAddOns_CellAction(const plugin::DataGridCell& cell, int column, int row) {
    maintAddOns_.MakeRowStatic(row);
    AddOnSwitchSelect(row, column, cell.Checked());
}

void frmMain::LoadAddOnWords(int categoryID) {
    App& app = App::instance();
    const QString order = sortColumn(app.GetSetting(orderKey, defaultOrder));
    const QString direction = sortDirection(app.GetSetting(directionKey, QString()));
    const auto words = AddOnWordStore(app).WordList(categoryID, order + direction);
    if (!words) {
        platform::Alert(QStringLiteral("ERROR 401: Could not retrieve the records from the AddOnTable."));
        return;
    }
    maintAddOns_.SetDataSource(words);
}

void frmMain::LoadAddOnWords(const QString& name) {
    if (name.isEmpty()) {
        platform::Alert(QStringLiteral("Cannot load Add On Words without a category name."));
        return;
    }
    const std::optional<int> category = AddOnWordStore(App::instance()).FindCategory(name);
    if (!category || *category == 0)
        return;
    nAddOnCategoryID = *category;
    LoadAddOnWords(nAddOnCategoryID);
}

void frmMain::AddOnSortOrder(int column) {
    const QString columns[] = {QStringLiteral("cWord"), QStringLiteral("lPrefix"), QStringLiteral("lSuffix")};
    const QString chosen = column >= 1 && column <= 3 ? columns[column - 1] : defaultOrder;
    App& app = App::instance();
    const QString stored = app.GetSetting(orderKey, defaultOrder);
    const QString direction = app.GetSetting(directionKey, QString());
    if (stored.compare(chosen, Qt::CaseInsensitive) == 0)
        app.SaveSetting(directionKey, direction.isEmpty() ? QStringLiteral("DESC") : QString());
    if (app.SaveSetting(orderKey, chosen))
        LoadAddOnWords(ui->cboCategory->currentText());
}

void frmMain::AddOnSwitchSelect(int row, int column, bool checked) {
    if (row < 1)
        return;
    const char* field = column == 2 ? "lPrefix" : column == 3 ? "lSuffix" : nullptr;
    if (!field)
        return; // only the two check-box columns store a tick
    Ticks::SetOne(QStringLiteral("tAddOnWords"), QLatin1String(field),
                  maintAddOns_.Row(row).ItemData().toLongLong(), checked);
}

void frmMain::AddOnSelectAll() {
    tickAllAddOnWords(true);
}

void frmMain::AddOnUnSelectAll() {
    tickAllAddOnWords(false);
}

void frmMain::tickAllAddOnWords(bool ticked) {
    Ticks::SetAll(QStringLiteral("tAddOnWords"), {QStringLiteral("lPrefix"), QStringLiteral("lSuffix")},
                  ticked, QStringLiteral("CategoryID"), nAddOnCategoryID);
    LoadAddOnWords(nAddOnCategoryID);
}

// The dialog's word is stored as typed; the same word as the starting one, or none, adds nothing.
// A word is stored only under a category that exists: under any other it could never be shown,
// used or removed.
void frmMain::AddOrEditAddOnWord(const QString& word) {
    const AddOnWordStore store(App::instance());
    const std::optional<bool> category = store.HasCategory(nAddOnCategoryID);
    if (!category)
        return;
    if (!*category) {
        platform::Alert(
            QStringLiteral("There is no category to add the word to. Please add a category first."));
        return;
    }
    frmAddWord dialog(this);
    dialog.cWord = word;
    platform::RunModal(dialog);
    if (dialog.cWord.isEmpty() || dialog.cWord.compare(word, Qt::CaseInsensitive) == 0)
        return;
    if (store.AddWord(nAddOnCategoryID, dialog.cWord, dialog.lPrefix, dialog.lSuffix))
        LoadAddOnWords(nAddOnCategoryID);
    else
        platform::Alert(QStringLiteral("There was a problem adding the word to the database table."));
}

void frmMain::MaintRemoveWord() {
    const int row = maintAddOns_.Selection().FirstSelectedRow();
    if (row < 1) {
        platform::Alert(QStringLiteral("No selections from the grid were made. Click on a row first."));
        return;
    }
    const plugin::DataGridRow selected = maintAddOns_.Row(row);
    const QString answer =
        App::MessageBox(QStringLiteral("Confirm that you want to delete:  ") + selected.CellText(1),
                        QStringLiteral("Yes No"), QStringLiteral("Confirm deletion of this word"));
    if (!App::IsYes(answer))
        return;
    if (AddOnWordStore(App::instance()).DeleteWord(selected.ItemData().toLongLong()))
        LoadAddOnWords(nAddOnCategoryID);
    else
        platform::Alert(QStringLiteral("There was a problem removing the word from the list."));
}
