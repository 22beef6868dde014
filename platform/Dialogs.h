#pragma once

#include <functional>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// Every modal question and alert of the program goes through here, so that tests can answer
// them. A request names its buttons by caption, in the order the dialog shows them.
struct DialogRequest {
    enum class Icon { None, Note, Caution, Question, Stop };
    Icon icon = Icon::None;
    QString title;
    QString text;
    QStringList buttons;
    int defaultButton = 0; // index into buttons, -1 for none
    int escapeButton = -1; // index that Escape presses, -1 for none
    // The window the dialog stands above and is centred on (not owned); ShowDialog chooses it
    // through the toolkit's halves, none before they are installed.
    QWidget* parent = nullptr;
};

// Returns the index of the button chosen, or -1 when the dialog closed without one.
using DialogResponder = std::function<int(const DialogRequest&)>;

// Shows the dialog through the installed responder, or through the toolkit's message box when
// none is installed.
int ShowDialog(const DialogRequest& request);

// Installs a responder (tests); an empty function restores the real dialogs.
void SetDialogResponder(DialogResponder responder);

// A modal alert with one "OK" button.
void Alert(const QString& text);

enum class Answer { None, Yes, No, Cancel, Ok };
enum class QuestionButtons { YesNo, YesNoCancel, OkCancel };

// Whether a dialog, question or file chooser of this seam is open (or being answered).
bool ModalIsOpen();

// Every dialog, question and file chooser of this seam opens inside one: it runs the action given
// to SetBeforeModal, then counts as open for as long as it lives.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

// Runs the action from the event loop once the dialogs of this seam that are open now have all
// closed (at the next pass when none is open).
void WhenModalsClosed(std::function<void()> action);

// The question before a long operation stops: the stop caption, then "Go On", the default.
// Escape stops. True when the user chose to stop.
bool AskToStopOrGoOn(const QString& text, const QString& stopCaption);

// A modal question with the toolkit's standard buttons; Answer::None when closed without one.
// Escape answers with the button that changes nothing: "No", or "Cancel" where there is one.
Answer AskQuestion(const QString& text, const QString& title, QuestionButtons buttons,
                   DialogRequest::Icon icon = DialogRequest::Icon::Question);

// The system's open-file dialog for files of the given name filter ("Text files (*.txt)"); the
// chosen path, or empty text when none was chosen. Tests install a chooser that answers.
using FileChooser = std::function<QString(const QString& filter)>;
QString ChooseFileToOpen(const QString& filter);
void SetFileChooser(FileChooser chooser);

// The toolkit's message box and open-file dialog, which answer whatever no responder or chooser
// answers, and the choice of the window a dialog stands above. The widget layer installs them at
// start-up; until then a question closes without an answer, no file is chosen and a dialog has
// no parent. The program's own dialogs are shown by RunModal, in the widget layer
// (platform/widgets/ToolkitDialogs.h).
using DialogParentChooser = std::function<QWidget*()>;
void SetToolkitDialogs(DialogResponder showDialog, FileChooser chooseFile, DialogParentChooser chooseParent);

// Runs before every dialog, question and file chooser of this seam opens, whether a person or a
// responder answers it: the program puts there what must not wait behind a modal dialog. An
// empty function runs nothing.
void SetBeforeModal(std::function<void()> action);

} // namespace platform
