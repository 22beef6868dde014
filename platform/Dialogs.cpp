/*
 * Routes modal dialogs and file choosers to an installed responder or else to the toolkit, and
 * keeps track of how many are open. ShowDialog and ChooseFileToOpen hold a ModalScope while they
 * wait; Alert and the question helpers build a request and go through ShowDialog. Actions given to
 * WhenModalsClosed wait in a shared list until the count is back at zero, then run from the event
 * loop. The state is global and has no locking.
 */
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QTimer>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Built at first use, so a setter works even during static initialisation elsewhere.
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
        // Takes the whole list first: an action that registers another adds to a fresh list and
        // does not disturb this loop. A second posted run finds the list empty and does nothing.
        for (auto& action : std::exchange(afterModals(), {}))
            action();
    });
}

struct ToolkitDialogs {
    DialogResponder showDialog;
    FileChooser chooseFile;
    DialogParentChooser chooseParent;
};
ToolkitDialogs& toolkitDialogs() {
    static ToolkitDialogs dialogs;
    return dialogs;
}

} // namespace

ModalScope::ModalScope() {
    // Runs before the count goes up, so ModalIsOpen() does not yet include this dialog during the
    // action.
    runBeforeModal();
    ++openModals;
}

ModalScope::~ModalScope() {
    // Nested dialogs close without posting; the last one to close posts for all.
    if (--openModals == 0 && !afterModals().empty())
        postAfterModals();
}

int ShowDialog(const DialogRequest& request) {
    const ModalScope modal;
    DialogRequest placed = request;
    // Replaces any parent the caller set, for a responder as well as for the toolkit.
    placed.parent = toolkitDialogs().chooseParent ? toolkitDialogs().chooseParent() : nullptr;
    if (installedResponder())
        return installedResponder()(placed);
    return toolkitDialogs().showDialog ? toolkitDialogs().showDialog(placed) : -1;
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
    // With a dialog open nothing is posted here; the closing ModalScope does it.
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
    // Closing without a choice gives -1, which counts as going on.
    return ShowDialog(request) == 0;
}

Answer AskQuestion(const QString& text, const QString& title, QuestionButtons buttons,
                   DialogRequest::Icon icon) {
    DialogRequest request;
    request.icon = icon;
    request.title = title;
    request.text = text;
    // Runs parallel to request.buttons, so both lists must keep the same order: in YesNoCancel,
    // index 2 is Cancel in each.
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
    // The range check turns -1, or an index beyond the buttons, into Answer::None.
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

void SetToolkitDialogs(DialogResponder showDialog, FileChooser chooseFile, DialogParentChooser chooseParent) {
    // Replaces all three at once; one passed empty falls back to no answer, no file or no parent.
    toolkitDialogs() = {std::move(showDialog), std::move(chooseFile), std::move(chooseParent)};
}

void SetBeforeModal(std::function<void()> action) {
    beforeModal() = std::move(action);
}

} // namespace platform
