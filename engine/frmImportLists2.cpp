#include "engine/frmImportLists2.h"

#include "platform/widgets/CaptionFit.h"
#include "ui_frmImportLists2.h"

frmImportLists2::frmImportLists2(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmImportLists2>()) {
    ui->setupUi(this);
    platform::KeepCaptionsFitted(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmImportLists2::cmdOK_Action);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmImportLists2::~frmImportLists2() = default;

void frmImportLists2::cmdOK_Action() {
    cKeywordList = ui->txtKeywords->toPlainText();
    accept();
}
