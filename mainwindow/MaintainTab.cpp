// The "Maintain Add-On Words" tab: the category row (choosing, adding, deleting, downloading).
#include "mainwindow/frmMain.h"

#include "core/AddOnWordStore.h"
#include "core/App.h"
#include "mainwindow/CategoryChooser.h"
#include "mainwindow/TextFields.h"
#include "platform/Dialogs.h"
#include "platform/widgets/TabPanel.h"
#include "ui_frmMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Connects the category row, the word buttons and the word grid. The row is either browsing, with
// the chooser shown, or in edit mode, with the text field in its place; Add enters edit mode, and
// Cancel or a completed Save leaves it. Adding, deleting and downloading can change the stored
// categories, so each then calls both LoadAddOnCategories and LoadGenCategories. The first of
// these also loads the words of the category it settles on.
void frmMain::connectMaintainTab() {
    RemoveLengthLimit(*ui->txtCategory);
    connect(ui->cmdCategoryAdd, &QPushButton::clicked, this, &frmMain::AddOnWordCategoryAdd);
    connect(ui->cmdCategoryDelete, &QPushButton::clicked, this, &frmMain::AddOnWordDelete);
    connect(ui->cmdCategorySave, &QPushButton::clicked, this, &frmMain::AddOnWordSave);
    connect(ui->cmdCategoryCancel, &QPushButton::clicked, this, &frmMain::AddOnWordCancel);
    connect(ui->cmdAddOnDownload, &QPushButton::clicked, this, &frmMain::cmdAddOnDownload_Action);
    connect(ui->cboCategory, &QComboBox::currentIndexChanged, this, &frmMain::cboCategory_Change);
    connect(ui->cmdMaintAddWord, &QPushButton::clicked, this, [this] { AddOrEditAddOnWord(QString()); });
    connect(ui->cmdMaintRemoveWord, &QPushButton::clicked, this, &frmMain::MaintRemoveWord);
    connect(ui->cmdSelectAll, &QPushButton::clicked, this, &frmMain::AddOnSelectAll);
    connect(ui->cmdUnSelectAll, &QPushButton::clicked, this, &frmMain::AddOnUnSelectAll);

    REALSQLDataGrid& grid = maintAddOns_;
    grid.events.ControlCreated = [this] { grdMaintAddOns_ControlCreated(); };
    grid.RequestRowData = [this](plugin::DataGridRow& row, RecordSet& records) {
        grdMaintAddOns_RequestRowData(row, records);
    };
    grid.events.CellAction = [this](const plugin::DataGridCell& cell, int column, int row, int, int) {
        grdMaintAddOns_CellAction(cell, column, row);
    };
    grid.events.ColumnHeaderClick = [this](int column) { AddOnSortOrder(column); };
}

// Fills the maintenance chooser and shows the chosen category's words.
void frmMain::LoadAddOnCategories(const QString& name) {
    // Without a choice, nAddOnCategoryID and the words on show stay as they were; a caller that
    // needs the list bound anew must do it itself, as AddOnWordDelete does.
    const std::optional<CategoryChoice> choice = FillCategoryChooser(*ui->cboCategory, name);
    if (!choice)
        return;
    nAddOnCategoryID = choice->firstCategoryID;
    LoadAddOnWords(choice->name);
}

// The chooser raises no change while a loader fills it; the loaders load the words themselves.
void frmMain::cboCategory_Change() {
    LoadAddOnWords(ui->cboCategory->currentText());
}

// Category edit mode: the text field takes the chooser's place.
void frmMain::AddOnWordCategoryAdd() {
    QLineEdit* field = ui->txtCategory;
    QComboBox* chooser = ui->cboCategory;
    ui->TabPanel1->SetControlVisible(field, true);
    // The field copies the chooser's place before the chooser moves away; in the other order it
    // would land outside the window too. In a window 800 wide the chooser goes to x = 900, past
    // the right edge.
    field->setGeometry(chooser->geometry());
    chooser->move(width() + 100, chooser->y());
    ui->TabPanel1->SetControlVisible(chooser, false);
    AddOnButtonDisable();
    field->setText(QStringLiteral("New Category"));
    field->setFocus();
}

// Undoes AddOnWordCategoryAdd and must run only in edit mode: the chooser's old x is kept nowhere
// but in the field. So the chooser moves back first, and only then does the field leave.
void frmMain::leaveCategoryEditMode() {
    QLineEdit* field = ui->txtCategory;
    QComboBox* chooser = ui->cboCategory;
    ui->TabPanel1->SetControlVisible(chooser, true);
    chooser->move(field->x(), chooser->y());
    field->move(width() + 100, field->y());
    ui->TabPanel1->SetControlVisible(field, false);
    AddOnButtonEnable();
}

void frmMain::AddOnWordSave() {
    const QString name = App::CleanName(ui->txtCategory->text());
    if (name.isEmpty())
        return;
    const AddOnWordStore store(App::instance());
    // No value means the lookup gave no answer, so nothing is added; above 0 the name is taken; 0
    // lets it be added. The first two, like an empty name, stay in edit mode with the typed text
    // in place.
    const std::optional<int> existing = store.FindCategory(name);
    if (!existing)
        return;
    if (*existing > 0) {
        platform::Alert(QStringLiteral("The category ") + name + QStringLiteral(" already exists."));
        return;
    }
    store.AddCategory(name);
    leaveCategoryEditMode();
    LoadAddOnCategories(name);
    LoadGenCategories(name);
}

// Nothing was stored, so only this tab's chooser is reloaded. The category shown before editing is
// not passed on.
void frmMain::AddOnWordCancel() {
    leaveCategoryEditMode();
    LoadAddOnCategories(QString());
}

void frmMain::AddOnWordDelete() {
    // An empty chooser gives an empty name, and then no question is asked.
    const QString name = ui->cboCategory->currentText();
    if (name.isEmpty())
        return;
    const platform::Answer answer =
        platform::AskQuestion(QStringLiteral("Are you sure you want to delete this category?\n\n") + name,
                              QStringLiteral("Delete Category?"), platform::QuestionButtons::YesNo);
    if (answer != platform::Answer::Yes)
        return;
    // When the deletion fails, both choosers and the words stay as they are.
    if (!AddOnWordStore(App::instance()).DeleteCategory(name))
        return;
    LoadAddOnCategories(QString());
    LoadGenCategories(QString());
    // With no category left the loader binds no words: the list is bound anew, so that it does
    // not go on showing the words just deleted.
    if (ui->cboCategory->count() == 0)
        LoadAddOnWords(nAddOnCategoryID);
}

void frmMain::cmdAddOnDownload_Action() {
    // The result is kept for the message, which comes last; both choosers are reloaded even after
    // a failed download.
    const bool downloaded = App::instance().DownloadAddOnWords();
    LoadAddOnCategories(QString());
    LoadGenCategories(QString());
    platform::Alert(
        downloaded ? QStringLiteral("The latest Add-On words have been downloaded and added to your lists.")
                   : QStringLiteral("The Add-On words could not be downloaded. Please check your "
                                    "Internet connection and try again later."));
}

void frmMain::AddOnButtonDisable() {
    setAddOnButtons(false);
}

void frmMain::AddOnButtonEnable() {
    setAddOnButtons(true);
}

// Browsing enables the seven buttons of the row and the word list and disables Save and Cancel;
// edit mode the other way round.
void frmMain::setAddOnButtons(bool browsing) {
    // The chooser is not among these because edit mode hides it. Add has to be off while editing:
    // a second run would give the field the chooser's place outside the window.
    for (QPushButton* button :
         {ui->cmdCategoryAdd, ui->cmdCategoryDelete, ui->cmdAddOnDownload, ui->cmdMaintAddWord,
          ui->cmdMaintRemoveWord, ui->cmdSelectAll, ui->cmdUnSelectAll})
        button->setEnabled(browsing);
    ui->cmdCategorySave->setEnabled(!browsing);
    ui->cmdCategoryCancel->setEnabled(!browsing);
}
