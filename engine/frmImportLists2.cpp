#include "engine/frmImportLists2.h"

#include "platform/widgets/BoundedTextBox.h"
#include "platform/widgets/CaptionFit.h"
#include "ui_frmImportLists2.h"

frmImportLists2::frmImportLists2(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmImportLists2>()) {
    ui->setupUi(this);
    ui->txtKeywords->SetBounds(
        kKeptLines, kKeptCharacters,
        QStringLiteral("Only the start of the pasted text was kept, at most %1 lines and %2 characters: the "
                       "import makes at most %3 lists, from the lines at the top.")
            .arg(kKeptLines)
            .arg(kKeptCharacters)
            .arg(kMaximumLists));
    platform::KeepCaptionsFitted(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmImportLists2::cmdOK_Action);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Must stay in this file, where the Ui class is complete.
frmImportLists2::~frmImportLists2() = default;

void frmImportLists2::cmdOK_Action() {
    cKeywordList = ui->txtKeywords->toPlainText();
    accept();
}
