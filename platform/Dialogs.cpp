#include "platform/Dialogs.h"

#include <algorithm>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <utility>
#include <vector>

namespace platform {
namespace {

ModalResponder& installedModalResponder() {
    static ModalResponder responder;
    return responder;
}

DialogResponder& installedResponder() {
    static DialogResponder responder;
    return responder;
}

std::function<void()>& beforeModal() {
    static std::function<void()> action;
    return action;
}

void runBeforeModal() {
    if (beforeModal())
        beforeModal()();
}

int openModals = 0;

std::vector<std::function<void()>>& afterModals() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

// Posted, so that the actions run once the code that showed the dialog has taken its answer.
void postAfterModals() {
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (openModals > 0)
            return; // another dialog opened meanwhile: its close posts the run again
        for (auto& action : std::exchange(afterModals(), {}))
            action();
    });
}

// Counts a dialog of the seam as open while it is shown or answered.
class OpenModal {
public:
    OpenModal() { ++openModals; }
    ~OpenModal() {
        if (--openModals == 0 && !afterModals().empty())
            postAfterModals();
    }
    OpenModal(const OpenModal&) = delete;
    OpenModal& operator=(const OpenModal&) = delete;
};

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

} // namespace

int ShowDialog(const DialogRequest& request) {
    runBeforeModal();
    const OpenModal open;
    DialogRequest placed = request;
    placed.parent = dialogParent();
    if (installedResponder())
        return installedResponder()(placed);
    return showWithQt(placed);
}

void SetDialogResponder(DialogResponder responder) {
    installedResponder() = std::move(responder);
}

void Alert(const QString& text) {
    DialogRequest request;
    request.icon = DialogRequest::Icon::Note;
    request.text = text;
    request.buttons = {QStringLiteral("OK")};
    request.escapeButton = 0;
    ShowDialog(request);
}

bool ModalIsOpen() {
    return openModals > 0;
}

void WhenModalsClosed(std::function<void()> action) {
    afterModals().push_back(std::move(action));
    if (openModals == 0)
        postAfterModals();
}

bool AskToStopOrGoOn(const QString& text, const QString& stopCaption) {
    DialogRequest request;
    request.icon = DialogRequest::Icon::Caution;
    request.text = text;
    request.buttons = {stopCaption, QStringLiteral("Go On")};
    request.defaultButton = 1;
    request.escapeButton = 0;
    return ShowDialog(request) == 0;
}

Answer AskQuestion(const QString& text, const QString& title, QuestionButtons buttons,
                   DialogRequest::Icon icon) {
    DialogRequest request;
    request.icon = icon;
    request.title = title;
    request.text = text;
    QList<Answer> answers;
    switch (buttons) {
    case QuestionButtons::YesNo:
        request.buttons = {QStringLiteral("Yes"), QStringLiteral("No")};
        answers = {Answer::Yes, Answer::No};
        request.escapeButton = 1;
        break;
    case QuestionButtons::YesNoCancel:
        request.buttons = {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")};
        answers = {Answer::Yes, Answer::No, Answer::Cancel};
        request.escapeButton = 2;
        break;
    case QuestionButtons::OkCancel:
        request.buttons = {QStringLiteral("OK"), QStringLiteral("Cancel")};
        answers = {Answer::Ok, Answer::Cancel};
        request.escapeButton = 1;
        break;
    }
    const int chosen = ShowDialog(request);
    return chosen >= 0 && chosen < answers.size() ? answers[chosen] : Answer::None;
}

void RunModal(QDialog& dialog) {
    runBeforeModal();
    const OpenModal open;
    dialog.setModal(true);
    if (installedModalResponder()) {
        dialog.show();
        installedModalResponder()(dialog);
        dialog.hide();
        return;
    }
    dialog.exec();
}

namespace {
FileChooser& installedFileChooser() {
    static FileChooser chooser;
    return chooser;
}
} // namespace

QString ChooseFileToOpen(const QString& filter) {
    runBeforeModal();
    const OpenModal open;
    if (installedFileChooser())
        return installedFileChooser()(filter);
    return QFileDialog::getOpenFileName(dialogParent(), QString(), QString(), filter);
}

void SetFileChooser(FileChooser chooser) {
    installedFileChooser() = std::move(chooser);
}

void SetModalResponder(ModalResponder responder) {
    installedModalResponder() = std::move(responder);
}

void SetBeforeModal(std::function<void()> action) {
    beforeModal() = std::move(action);
}

} // namespace platform
