#include "engine/frmCopyDomainNamesOptions.h"

#include "platform/widgets/CaptionFit.h"
#include "ui_frmCopyDomainNamesOptions.h"

frmCopyDomainNamesOptions::frmCopyDomainNamesOptions(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmCopyDomainNamesOptions>()) {
    ui->setupUi(this);
    platform::KeepCaptionsFitted(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    for (int index : {0, 1})
        connect(optCopyDomainNames(index), &QRadioButton::clicked, this,
                [this, index] { optCopyDomainNames_Action(index); });
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmCopyDomainNamesOptions::cmdOK_Action);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
frmCopyDomainNamesOptions::~frmCopyDomainNamesOptions() = default;

QRadioButton* frmCopyDomainNamesOptions::optCopyDomainNames(int index) const {
    return index == 0 ? ui->optCopyDomainNames0 : ui->optCopyDomainNames1;
}

void frmCopyDomainNamesOptions::optCopyDomainNames_Action(int index) {
    nCopyDomainNamesOption = index;
}

void frmCopyDomainNamesOptions::cmdOK_Action() {
    lOK2Copy = true;
    lLoadExternalTool = ui->chkLoadExtTool->isChecked();
    accept();
}
