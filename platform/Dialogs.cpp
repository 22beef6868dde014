#include "platform/Dialogs.h"

namespace platform {
namespace {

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

struct ToolkitDialogs {
    DialogResponder showDialog;
    FileChooser chooseFile;
};
ToolkitDialogs& toolkitDialogs() {
    static ToolkitDialogs dialogs;
    return dialogs;
}

} // namespace

ModalScope::ModalScope() {
    runBeforeModal();
    ++openModals;
}

ModalScope::~ModalScope() {
    --openModals;
}

int ShowDialog(const DialogRequest& request) {
    const ModalScope modal;
    if (installedResponder())
        return installedResponder()(request);
    return toolkitDialogs().showDialog ? toolkitDialogs().showDialog(request) : -1;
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

namespace {
FileChooser& installedFileChooser() {
    static FileChooser chooser;
    return chooser;
}
} // namespace

QString ChooseFileToOpen(const QString& filter) {
    const ModalScope modal;
    if (installedFileChooser())
        return installedFileChooser()(filter);
    return toolkitDialogs().chooseFile ? toolkitDialogs().chooseFile(filter) : QString();
}

void SetFileChooser(FileChooser chooser) {
    installedFileChooser() = std::move(chooser);
}

void SetToolkitDialogs(DialogResponder showDialog, FileChooser chooseFile) {
    toolkitDialogs() = {std::move(showDialog), std::move(chooseFile)};
}

void SetBeforeModal(std::function<void()> action) {
    beforeModal() = std::move(action);
}

} // namespace platform
