// The "Maintain Add-On Words" tab: the word list of the maintenance category and its buttons.
#include "mainwindow/frmMain.h"

#include "core/AddOnWordStore.h"
#include "core/App.h"
#include "core/RecordSet.h"
#include "mainwindow/frmAddWord.h"
#include "platform/Dialogs.h"
#include "platform/widgets/ToolkitDialogs.h"
#include "ui_frmMain.h"

#include <QComboBox>

namespace {

// The word's field shown in a column of the list (1 to 3); the word for any other.
AddOnWordStore::Field fieldOfColumn(int column) {
    using Field = AddOnWordStore::Field;
    return column == 2 ? Field::Beginning : column == 3 ? Field::Ending : Field::Word;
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

// The check-box cells get their own cells by their text before their values are set.
void frmMain::grdMaintAddOns_RequestRowData(plugin::DataGridRow& row, RecordSet& records) {
    const AddOnWordListRow word(records);
    row.SetItemData(word.id);
    row.CellText(1, word.word);
    row.CellText(2, QStringLiteral(" "));
    row.CellText(3, QStringLiteral(" "));
    row.Cell(2).SetValue(word.beginning);
    row.Cell(3).SetValue(word.ending);
}

// The row is pinned so that it keeps showing the tick: the bound record set still holds the
// values of the last load.
void frmMain::grdMaintAddOns_CellAction(const plugin::DataGridCell& cell, int column, int row) {
    maintAddOns_.MakeRowStatic(row);
    AddOnSwitchSelect(row, column, cell.Checked());
}

void frmMain::LoadAddOnWords(int categoryID) {
    const auto words = AddOnWordStore(App::instance()).WordList(categoryID);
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
    if (AddOnWordStore(App::instance()).SortWordList(fieldOfColumn(column)))
        LoadAddOnWords(ui->cboCategory->currentText());
}

void frmMain::AddOnSwitchSelect(int row, int column, bool checked) {
    if (row < 1)
        return;
    // Only the two check-box columns store a tick; the store takes none for the word.
    AddOnWordStore(App::instance())
        .TickWord(maintAddOns_.Row(row).ItemData().toLongLong(), fieldOfColumn(column), checked);
}

void frmMain::AddOnSelectAll() {
    tickAllAddOnWords(true);
}

void frmMain::AddOnUnSelectAll() {
    tickAllAddOnWords(false);
}

void frmMain::tickAllAddOnWords(bool ticked) {
    AddOnWordStore(App::instance()).TickAllWords(nAddOnCategoryID, ticked);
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
