#pragma once

#include "platform/Dialogs.h"

#include <functional>
#include <QStringList>
#include <vector>

// Answers the program's modal dialogs while it lives and records what was asked. Each dialog
// takes the next queued answer (a button caption); with none queued it answers with the
// default button. A queued caption that the dialog does not offer fails the test.
class DialogRecorder {
public:
    DialogRecorder();
    ~DialogRecorder();
    DialogRecorder(const DialogRecorder&) = delete;
    DialogRecorder& operator=(const DialogRecorder&) = delete;

    // Queues the caption of the button to press for the next dialog; "" closes it without one.
    void Answer(const QString& caption) { answers_.append(caption); }

    const std::vector<platform::DialogRequest>& Requests() const { return requests_; }
    QStringList Texts() const;
    // The caption of the button that Escape presses in the request, "" for none.
    static QString EscapeCaption(const platform::DialogRequest& request);
    void Clear() { requests_.clear(); }

    // Runs as each dialog is asked, before it is answered: a test looks at the program's state
    // while the dialog is up.
    std::function<void(const platform::DialogRequest&)> whileAsked;

private:
    int respond(const platform::DialogRequest& request);

    QStringList answers_;
    std::vector<platform::DialogRequest> requests_;
};
