/*
 * Lets the user pick a text file and keeps the path as chosen in cImportFile, while the text field
 * shows just the file name.
 */
#include "engine/frmImportLists.h"

#include "platform/Dialogs.h"
#include "ui_frmImportLists.h"

#include <QFileInfo>

frmImportLists::frmImportLists(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmImportLists>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    connect(ui->cmdGetImportFile, &QPushButton::clicked, this, &frmImportLists::cmdGetImportFile_Action);
    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &frmImportLists::cmdCancel_Action);
}

frmImportLists::~frmImportLists() = default;

void frmImportLists::cmdGetImportFile_Action() {
    const QString chosen = platform::ChooseFileToOpen(QStringLiteral("text (*.txt)"));
    // An empty result keeps the file picked before.
    if (chosen.isEmpty())
        return;
    cImportFile = chosen;
    ui->txtImportFile->setText(QFileInfo(chosen).fileName());
}

void frmImportLists::cmdCancel_Action() {
    // Cleared before closing, so a file picked earlier is not left for the caller.
    cImportFile.clear();
    reject();
}
