#include "mainwindow/frmAddWord.h"

#include "mainwindow/TextFields.h"
#include "platform/widgets/CaptionFit.h"
#include "ui_frmAddWord.h"

frmAddWord::frmAddWord(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmAddWord>()) {
    ui->setupUi(this);
    platform::KeepCaptionsFitted(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(454, 181);
    RemoveLengthLimit(*ui->txtWord);
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmAddWord::cmdOK_Action);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmAddWord::~frmAddWord() = default;

void frmAddWord::showEvent(QShowEvent* event) {
    // A dialog can be shown more than once; a later show must not overwrite the text already
    // typed.
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
    QDialog::showEvent(event);
}

// Only the word is given to the dialog: the boxes always open as the layout has them.
void frmAddWord::Event_Open() {
    ui->txtWord->setText(cWord);
}

void frmAddWord::cmdOK_Action() {
    cWord = ui->txtWord->text();
    lPrefix = ui->chkPrefix->isChecked();
    lSuffix = ui->chkSuffix->isChecked();
    accept();
}
