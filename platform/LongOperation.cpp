#include "platform/LongOperation.h"

#include "platform/Dialogs.h"

#include <algorithm>
#include <chrono>
#include <QCoreApplication>
#include <QTimer>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Action = std::function<void()>;

// The running operations, the outermost first.
std::vector<LongOperation*>& running() {
    static std::vector<LongOperation*> operations;
    return operations;
}

std::vector<Action>& waiting() {
    static std::vector<Action> actions;
    return actions;
}
bool waitingRunPosted = false;

std::vector<LongOperation::OnStop*>& stopListeners() {
    static std::vector<LongOperation::OnStop*> listeners;
    return listeners;
}

// A stop question that has been asked for and not answered yet, with what waits for a Stop.
struct StopRequest {
    bool open = false;
    bool asking = false;
    std::vector<Action> afterStop;
};
StopRequest& stopRequest() {
    static StopRequest request;
    return request;
}

void runWaiting() {
    waitingRunPosted = false;
    // An action may start another operation, which queues anew: the queue is taken first, and
    // what was queued meanwhile follows. While an operation runs, its end posts the run again.
    while (!LongOperation::IsRunning() && !waiting().empty()) {
        std::vector<Action> actions;
        actions.swap(waiting());
        for (Action& action : actions)
            action();
    }
}

// Posted, so that the queue runs from the event loop: an operation may end inside a paint (a
// record-set walk for a row that is being drawn), and the queued actions open dialogs.
void postWaitingRun() {
    if (waiting().empty() || waitingRunPosted)
        return;
    if (!QCoreApplication::instance()) {
        runWaiting();
        return;
    }
    waitingRunPosted = true;
    QTimer::singleShot(0, QCoreApplication::instance(), runWaiting);
}

LongOperation::WindowState& windowState() {
    static LongOperation::WindowState state;
    return state;
}

// A paint that yields (it walks a record set to a row it draws) must not open a dialog.
bool insidePaint() {
    return windowState().insidePaint && windowState().insidePaint();
}

bool modalDialogOpen() {
    return ModalIsOpen() || (windowState().modalWindowOpen && windowState().modalWindowOpen());
}

// How often a stop question that waits behind a modal window of the toolkit's own looks again.
constexpr std::chrono::milliseconds kModalWindowPoll(100);

} // namespace

void LongOperation::askOutsidePaint() {
    StopRequest& request = stopRequest();
    if (!request.open || request.asking || !IsRunning())
        return;
    if (insidePaint()) {
        QTimer::singleShot(0, QCoreApplication::instance(), &LongOperation::askOutsidePaint);
        return;
    }
    // A message opened meanwhile (the operation's own, after the paint): that one is answered
    // first, and the question waits until it has closed.
    if (ModalIsOpen()) {
        WhenModalsClosed(&LongOperation::askOutsidePaint);
        return;
    }
    if (modalDialogOpen()) {
        QTimer::singleShot(kModalWindowPoll, QCoreApplication::instance(), &LongOperation::askOutsidePaint);
        return;
    }
    std::vector<Action> afterStop;
    if (running().front()->stopped_) {
        // The answer to that message stopped the operation: nothing is left to ask.
        afterStop = std::exchange(request, {}).afterStop;
    } else {
        request.asking = true;
        const StopQuestion question = running().front()->Question();
        const bool stop = AskToStopOrGoOn(question.text, question.stopCaption);
        afterStop = std::exchange(request, {}).afterStop;
        if (!stop)
            return;
        StopRunning();
    }
    for (Action& action : afterStop)
        WhenIdle(std::move(action));
}

LongOperation::LongOperation(StopQuestion question) : question_(std::move(question)) {
    running().push_back(this);
}

LongOperation::~LongOperation() {
    std::vector<LongOperation*>& operations = running();
    operations.erase(std::find(operations.begin(), operations.end(), this));
    if (!operations.empty())
        return;
    StopRequest& request = stopRequest();
    if (request.open && !request.asking) {
        // It ended before its question could be asked: what waited for a Stop goes on.
        for (Action& action : std::exchange(request, {}).afterStop)
            waiting().push_back(std::move(action));
    }
    postWaitingRun();
}

std::optional<LongOperation> LongOperation::Start(StopQuestion question) {
    if (IsRunning())
        return std::nullopt;
    return std::optional<LongOperation>(std::in_place, std::move(question));
}

bool LongOperation::IsRunning() {
    return !running().empty();
}

bool LongOperation::StopRequested() {
    return IsRunning() && running().back()->stopped_;
}

void LongOperation::StopRunning() {
    for (LongOperation* operation : running())
        operation->stopped_ = true;
    // A listener may end its own wait and go away meanwhile.
    const std::vector<OnStop*> listeners = stopListeners();
    for (OnStop* listener : listeners)
        if (std::find(stopListeners().begin(), stopListeners().end(), listener) != stopListeners().end())
            listener->action_();
}

void LongOperation::AskToStop(std::function<void()> afterStop) {
    if (!IsRunning()) {
        if (afterStop)
            WhenIdle(std::move(afterStop));
        return;
    }
    StopRequest& request = stopRequest();
    if (!request.open && modalDialogOpen())
        return;
    if (afterStop)
        request.afterStop.push_back(std::move(afterStop));
    if (request.open)
        return;
    request.open = true;
    askOutsidePaint();
}

void LongOperation::WhenIdle(std::function<void()> action) {
    if (!IsRunning() && waiting().empty()) {
        action();
        return;
    }
    waiting().push_back(std::move(action));
    if (!IsRunning())
        postWaitingRun();
}

void LongOperation::SetWindowState(WindowState state) {
    windowState() = std::move(state);
}

LongOperation::OnStop::OnStop(std::function<void()> action) : action_(std::move(action)) {
    stopListeners().push_back(this);
}

LongOperation::OnStop::~OnStop() {
    std::vector<OnStop*>& listeners = stopListeners();
    listeners.erase(std::find(listeners.begin(), listeners.end(), this));
}

} // namespace platform
