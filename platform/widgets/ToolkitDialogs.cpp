#include "platform/widgets/ToolkitDialogs.h"

#include "platform/Dialogs.h"

#include <algorithm>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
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

bool staysOnTop(const QWidget* window) {
    return window && window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
           (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog ||
            window->windowType() == Qt::Tool);
}

// A window that stays on top covers the dialogs of every other window, so while one shows, a
// dialog stands above it; otherwise above the active window.
QWidget* dialogParent() {
    QWidget* active = QApplication::activeWindow();
    if (staysOnTop(active))
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto onTop = std::find_if(windows.begin(), windows.end(), staysOnTop);
    return onTop != windows.end() ? *onTop : active;
}

int showWithQt(const DialogRequest& request) {
    // The box is its parent's child: a parent closed while the box is open deletes it, which the
    // guard notices.
    const QPointer<QMessageBox> box = new QMessageBox(toQtIcon(request.icon), request.title, request.text,
                                                      QMessageBox::NoButton, request.parent);
    if (staysOnTop(request.parent))
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    QList<QPushButton*> buttons;
    for (const QString& caption : request.buttons)
        buttons.append(box->addButton(caption, QMessageBox::ActionRole));
    if (request.defaultButton >= 0 && request.defaultButton < buttons.size())
        box->setDefaultButton(buttons[request.defaultButton]);
    if (request.escapeButton >= 0 && request.escapeButton < buttons.size())
        box->setEscapeButton(buttons[request.escapeButton]);
    box->exec();
    if (!box)
        return -1;
    const int chosen = static_cast<int>(buttons.indexOf(qobject_cast<QPushButton*>(box->clickedButton())));
    delete box;
    return chosen;
}

QString chooseWithQt(const QString& filter) {
    return QFileDialog::getOpenFileName(dialogParent(), QString(), QString(), filter);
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
    SetToolkitDialogs(showWithQt, chooseWithQt, dialogParent);
}

} // namespace platform
