#include "platform/widgets/ToolkitDialogs.h"

#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

ModalResponder& installedModalResponder() {
    static ModalResponder responder;
    return responder;
}

QMessageBox::Icon toQtIcon(DialogRequest::Icon icon) {
    switch (icon) {
    case DialogRequest::Icon::Note:
        return QMessageBox::Information;
    case DialogRequest::Icon::Caution:
        return QMessageBox::Warning;
    case DialogRequest::Icon::Question:
        return QMessageBox::Question;
    case DialogRequest::Icon::Stop:
        return QMessageBox::Critical;
    case DialogRequest::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

int showWithQt(const DialogRequest& request) {
    QMessageBox box(toQtIcon(request.icon), request.title, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QList<QPushButton*> buttons;
    for (const QString& caption : request.buttons)
        buttons.append(box.addButton(caption, QMessageBox::ActionRole));
    if (request.defaultButton >= 0 && request.defaultButton < buttons.size())
        box.setDefaultButton(buttons[request.defaultButton]);
    if (request.escapeButton >= 0 && request.escapeButton < buttons.size())
        box.setEscapeButton(buttons[request.escapeButton]);
    box.exec();
    return buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
}

QString chooseWithQt(const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(), filter);
}

} // namespace

void RunModal(QDialog& dialog) {
    const ModalScope modal;
    dialog.setModal(true);
    if (installedModalResponder()) {
        dialog.show();
        installedModalResponder()(dialog);
        dialog.hide();
        return;
    }
    dialog.exec();
}

void SetModalResponder(ModalResponder responder) {
    installedModalResponder() = std::move(responder);
}

void InstallToolkitDialogs() {
    SetToolkitDialogs(showWithQt, chooseWithQt);
}

} // namespace platform
