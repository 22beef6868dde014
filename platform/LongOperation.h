#pragma once

#include <functional>
#include <QString>

namespace platform {

// Marks a long operation that yields to the event loop while it runs (a download, a
// generation, a check of many names). While one runs, handlers of the window do not start a
// second one inside it, and actions that must wait (closing the window) are queued until it has
// ended. Operations nest; the queue runs from the event loop once the outermost one has ended,
// so never inside a paint that a yield of the operation was serving.
//
// The user can stop it: Escape, the window's close box and Quit ask the outermost operation's
// stop question. Stop marks every operation running then as stopped; each loop ends at its next
// yield (YieldToEventLoop answers false) and keeps what it has stored. An operation that starts
// after that (the reload of a view on the way out) runs as usual.
class LongOperation {
public:
    // What the user is asked before the operation is stopped; "Go On" is the other button.
    struct StopQuestion {
        QString text;
        QString stopCaption;
    };

    // An operation whose stop question names it: "Stop <what>?" with "Stop" and "Go On".
    explicit LongOperation(const QString& what);
    explicit LongOperation(StopQuestion question);
    ~LongOperation();
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

    const StopQuestion& Question() const { return question_; }

    static bool IsRunning();
    // Whether the innermost running operation has been stopped.
    static bool StopRequested();
    // Marks every running operation as stopped, as the user's Stop does (a failure whose
    // question the user answered with Stop).
    static void StopRunning();

    // Asks, through the dialog seam, whether to stop the running operation: at once, or, from
    // inside a paint, as soon as the event loop is outside it and any message the operation has
    // opened by then has closed. Stop marks it stopped and queues `afterStop` to run once it has
    // ended; "Go On" drops `afterStop`. An operation that ends, or is stopped, before it was
    // asked runs `afterStop` as if stopped. Nothing is asked while another modal dialog is open,
    // nor twice at a time: a request that comes meanwhile joins the open one.
    static void AskToStop(std::function<void()> afterStop = {});

    // Runs the action now when no operation runs (and none waits), else from the event loop once
    // the running one has ended; actions run in the order they were given.
    static void WhenIdle(std::function<void()> action);

    // What the widget layer tells of its widgets, installed at start-up: whether one is being
    // painted (a paint that yields opens no question: the stop question waits until the event
    // loop is outside it) and whether a modal window of the toolkit is open (no stop question
    // opens over it). Until it is installed, neither holds.
    struct WindowState {
        std::function<bool()> insidePaint;
        std::function<bool()> modalWindowOpen;
    };
    static void SetWindowState(WindowState state);

    // Runs an action as soon as the running operations are stopped, for as long as it lives: a
    // local wait (a request) ends at once instead of at its time-out.
    class OnStop {
    public:
        explicit OnStop(std::function<void()> action);
        ~OnStop();
        OnStop(const OnStop&) = delete;
        OnStop& operator=(const OnStop&) = delete;

    private:
        std::function<void()> action_;
        friend class LongOperation;
    };

private:
    // Asks the waiting stop question once the event loop is outside every paint and no message
    // is open.
    static void askOutsidePaint();

    StopQuestion question_;
    bool stopped_ = false;
};

} // namespace platform
