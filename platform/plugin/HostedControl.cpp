/*
 * Turns the Qt events of one widget into calls on the plug-in control's callbacks and shows what
 * the control drew. Changes of place, visibility, activation and focus are written to the shared
 * ControlState before the control is told, so its callbacks read current values. Drawing goes into
 * the backing image, which paintEvent copies to the widget. dirty_ puts drawing off to the next
 * paint, rendering_ keeps a paint from nesting, and inCallback_ marks a running press, drag,
 * release, wheel or key callback so that other input can hold back.
 */
#include "platform/plugin/HostedControl.h"

#include "platform/graphics/CurrentPort.h"
#include "platform/plugin/ControlState.h"
#include "platform/plugin/DataGrid.h"
#include "platform/plugin/HostClass.h"
#include "platform/plugin/HostControls.h"
#include "platform/plugin/HostInput.h"
#include "platform/plugin/HostObjects.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <string_view>

namespace plugin {

namespace {

// Null when the instance has no class or its class was registered without control behaviour, so
// callers test the result first.
const REALcontrolBehaviour* BehaviourOf(REALcontrolInstance control) {
    const HostClass* cls = ClassOf(control);
    return cls ? cls->behaviour : nullptr;
}

constexpr int kDragRepeatMs = 50;      // how often a held, still pointer is reported again
constexpr int kWheelStep = 120;        // angle delta of one wheel notch
constexpr int32_t kCommandKey = 0x100; // Ctrl plays the command key
constexpr int32_t kShiftKey = 0x200;

// The flags add up: Ctrl and Shift held together give 0x300.
int32_t ModifierFlags(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ControlModifier ? kCommandKey : 0) |
           (modifiers & Qt::ShiftModifier ? kShiftKey : 0);
}

// Arrow keys as the control knows them: left 123, right 124, down 125, up 126; 0 for others.
int32_t KeyCodeOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return 123;
    case Qt::Key_Right:
        return 124;
    case Qt::Key_Down:
        return 125;
    case Qt::Key_Up:
        return 126;
    default:
        return 0;
    }
}

} // namespace

HostedControl::HostedControl(DataGrid& grid, QWidget* parent)
    : QWidget(parent), control_(ObjectRef::Share(grid.Instance())),
      backing_(std::make_unique<platform::graphics::Picture>(width(), height())),
      dragRepeat_(new QTimer(this)) {
    // Qt need not erase the background, because paintEvent covers the whole widget with the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches the control; a click gives it the focus only when the control asks
    // (its GetFocusOnClick), through the host's focus setter.
    setFocusPolicy(Qt::TabFocus);
    // Without tracking, Qt reports moves only while a button is down, and the control's MouseMove
    // event would not fire for a hovering pointer.
    setMouseTracking(true);
    dragRepeat_->setInterval(kDragRepeatMs);
    connect(dragRepeat_, &QTimer::timeout, this, [this] { DeliverDrag(); });
    // The control reaches the widget through these hooks, which capture this; the destructor has
    // to take them back. The surface pointer stays good across size changes because the backing
    // picture is resized and not replaced.
    if (ControlState* state = State()) {
        state->surface = &backing_->Port();
        state->refreshNow = [this] { RenderNow(); };
        state->invalidate = [this] {
            dirty_ = true;
            update();
        };
        state->setFocus = [this](bool on) {
            if (on)
                setFocus(Qt::MouseFocusReason);
            else
                clearFocus();
        };
        const REALrect& b = state->bounds;
        resize(b.right - b.left, b.bottom - b.top);
    }
}

// The instance can outlive the widget when others hold references to it. Clearing the hooks keeps
// it from calling into a destroyed widget or drawing into its freed port. control_ is still valid
// here, since members are destroyed after this body.
HostedControl::~HostedControl() {
    if (ControlState* state = State()) {
        state->surface = nullptr;
        state->refreshNow = nullptr;
        state->invalidate = nullptr;
        state->setFocus = nullptr;
    }
}

ControlState* HostedControl::State() const {
    return StateOf(control_.get());
}

QSize HostedControl::sizeHint() const {
    return {150, 100};
}

bool HostedControl::UpdateBounds() {
    ControlState* state = State();
    if (!state)
        return false;
    const QPoint topLeft = isWindow() ? QPoint(0, 0) : mapTo(window(), QPoint(0, 0));
    const REALrect bounds{topLeft.y(), topLeft.x(), topLeft.y() + height(), topLeft.x() + width()};
    // This is a reference to the stored bounds, so the comparison has to come before the
    // assignment below; afterwards both sides would be equal.
    const REALrect& old = state->bounds;
    const bool changed = old.top != bounds.top || old.left != bounds.left || old.bottom != bounds.bottom ||
                         old.right != bounds.right;
    // A 150 by 100 widget at x 20, y 30 in its window gets left 20, top 30, right 170, bottom 130.
    // The origin becomes (-20, -30), so window point (25, 30) falls on image pixel (5, 0).
    state->bounds = bounds;
    // Port coordinates are window coordinates; the image starts at the control's corner.
    backing_->Port().SetOrigin({-topLeft.x(), -topLeft.y()});
    return changed;
}

void HostedControl::EnsureBackingSize() {
    if (backing_->Width() == width() && backing_->Height() == height())
        return;
    // Resized in place: a paint of the control may be running further up (a handler that reloads
    // the grid inside its first paint), and it goes on drawing into the same port.
    backing_->Resize(width(), height());
    // Uses the last stored bounds. Both callers run UpdateBounds next, which sets the origin again
    // if the widget has moved as well.
    if (ControlState* state = State())
        backing_->Port().SetOrigin({-state->bounds.left, -state->bounds.top});
}

void HostedControl::RenderNow() {
    // When called from inside the control's own paint, this only marks the widget dirty, and the
    // drawing follows with the next update.
    Render();
    update();
}

// Brings size and place up to date first, then lets the control draw with the backing port as the
// current one. A control without a redraw function leaves the image as it is.
void HostedControl::Render() {
    const REALcontrolBehaviour* behaviour = BehaviourOf(control_.get());
    if (rendering_) {
        // Asked again from inside its own paint: drawn once more at the next update.
        dirty_ = true;
        update();
        return;
    }
    EnsureBackingSize();
    // A parent that moved takes the control elsewhere in the window without a move event here.
    if (UpdateBounds())
        NotifyStateChanged(REAL_STATE_BOUNDS);
    // Set only after the bounds notice above, because NotifyStateChanged does nothing while
    // rendering_ is true.
    rendering_ = true;
    // Cleared before the callback, so an invalidate made during the paint survives it and leads to
    // another drawing.
    dirty_ = false;
    if (behaviour && behaviour->redrawFunction) {
        platform::graphics::Port& port = backing_->Port();
        // A clip left over from earlier drawing would otherwise cut this paint short.
        port.SetClip(platform::graphics::Port::WideOpen());
        const platform::graphics::ScopedCurrentPort current(port);
        behaviour->redrawFunction(control_.get());
    }
    rendering_ = false;
}

void HostedControl::paintEvent(QPaintEvent*) {
    // The size test catches a backing image that no longer fits the widget even though nothing
    // marked it dirty.
    if (dirty_ || backing_->Width() != width() || backing_->Height() != height())
        Render();
    QPainter painter(this);
    painter.drawImage(0, 0, backing_->Image());
}

void HostedControl::SyncState(uint32_t changedBits) {
    ControlState* state = State();
    if (!state)
        return;
    // The whole state is refreshed whatever bits were passed; the bits only say what the callback
    // is told and whether the bounds are worked out again.
    state->visible = isVisible();
    state->enabled = isEnabled();
    state->windowActive = isActiveWindow();
    // The image is resized before UpdateBounds, so the origin that finally stands comes from the
    // new place.
    if (changedBits & REAL_STATE_BOUNDS) {
        EnsureBackingSize();
        UpdateBounds();
    }
    NotifyStateChanged(changedBits);
    // Set whether or not the control was told, so a control that is not open yet is still redrawn.
    dirty_ = true;
    update();
}

void HostedControl::NotifyStateChanged(uint32_t changedBits) {
    ControlState* state = State();
    const REALcontrolBehaviour* behaviour = BehaviourOf(control_.get());
    // During a paint the state has already been updated but the control is not called, which keeps
    // relayout from drawing in the middle of its redraw function.
    if (!state || !behaviour || !behaviour->stateChangedFunction || !state->open || rendering_)
        return;
    // Relayout draws (the bars are moved and their old places erased) into the backing port.
    const platform::graphics::ScopedCurrentPort current(backing_->Port());
    behaviour->stateChangedFunction(control_.get(), changedBits);
}

void HostedControl::resizeEvent(QResizeEvent*) {
    SyncState(REAL_STATE_BOUNDS);
}

void HostedControl::moveEvent(QMoveEvent*) {
    SyncState(REAL_STATE_BOUNDS);
}

void HostedControl::showEvent(QShowEvent*) {
    SyncState(REAL_STATE_VISIBILITY | REAL_STATE_BOUNDS);
}

void HostedControl::hideEvent(QHideEvent*) {
    // A hidden widget gets no release: the press ends without one.
    dragRepeat_->stop();
    pressTaken_ = false;
    SyncState(REAL_STATE_VISIBILITY);
}

void HostedControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        SyncState(REAL_STATE_ENABLED);
    else if (event->type() == QEvent::ActivationChange)
        SyncState(REAL_STATE_ACTIVATION);
    QWidget::changeEvent(event);
}

void HostedControl::focusInEvent(QFocusEvent*) {
    ControlState* state = State();
    const REALcontrolBehaviour* behaviour = BehaviourOf(control_.get());
    if (!state)
        return;
    // Written before the callback, so a handler asking for the focus state sees the new value.
    state->focus = true;
    if (behaviour && behaviour->gainedFocusFunction && state->open)
        behaviour->gainedFocusFunction(control_.get());
    dirty_ = true;
    update();
}

void HostedControl::focusOutEvent(QFocusEvent*) {
    ControlState* state = State();
    const REALcontrolBehaviour* behaviour = BehaviourOf(control_.get());
    if (!state)
        return;
    state->focus = false;
    if (behaviour && behaviour->lostFocusFunction && state->open)
        behaviour->lostFocusFunction(control_.get());
    dirty_ = true;
    update();
}

} // namespace plugin

namespace plugin {

// Relies on the bounds stored by UpdateBounds. With the corner at (20, 30), widget point (5, 5)
// becomes (25, 35).
QPoint HostedControl::ToWindow(QPoint local) const {
    const ControlState* state = State();
    return state ? local + QPoint(state->bounds.left, state->bounds.top) : local;
}

REALproc HostedControl::BaseEvent(const char* name) const {
    const HostClass* cls = ClassOf(control_.get());
    if (!cls)
        return nullptr;
    for (const BaseEventEntry& entry : cls->baseEvents) {
        // Wrapping the name in a string_view compares characters, not pointers. The name must not
        // be null.
        if (entry.name == std::string_view(name))
            return entry.function;
    }
    return nullptr;
}

// The mouse handlers call this before any early return, because a press loop inside the control
// sees the pointer only through this shared state.
void HostedControl::TrackPointer(const QMouseEvent& event, bool buttonDown) {
    input::PointerState& pointer = input::Pointer();
    pointer.window = ToWindow(event.position().toPoint());
    pointer.screen = event.globalPosition().toPoint();
    pointer.buttonDown = buttonDown;
}

// Asks the control whether it takes the press. If it does, drags and one release follow; if not,
// pressTaken_ stays false and later moves and the release are not passed on as part of a press.
void HostedControl::mousePressEvent(QMouseEvent* event) {
    TrackPointer(*event, true);
    ControlState* state = State();
    const REALcontrolBehaviour* behaviour = BehaviourOf(control_.get());
    if (inCallback_ || !state || !state->open || !behaviour || !behaviour->mouseDownFunction)
        return;
    // Holds only while the press callback runs, and is cleared right after it.
    input::Pointer().contextualClick = event->button() == Qt::RightButton;
    const QPoint window = input::Pointer().window;
    // Gives the repeat timer a point to report before the pointer has moved at all.
    lastDrag_ = window;
    // Cleared before the callback, since mouseReleaseEvent may set it while the callback is still
    // running its own loop.
    releasedInside_ = false;
    inCallback_ = true;
    pressTaken_ = behaviour->mouseDownFunction(control_.get(), window.x(), window.y(),
                                               ModifierFlags(event->modifiers()));
    inCallback_ = false;
    input::Pointer().contextualClick = false;
    if (!pressTaken_)
        return;
    if (releasedInside_)
        EndPress(releasePoint_); // the control's own loop saw the button come up
    else
        dragRepeat_->start();
}

// A double click reaches the control as one more press.
void HostedControl::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void HostedControl::mouseMoveEvent(QMouseEvent* event) {
    const bool held = event->buttons() != Qt::NoButton;
    TrackPointer(*event, held);
    if (inCallback_)
        return;
    ControlState* state = State();
    if (!state || !state->open)
        return;
    // A taken press turns moves into drags in window coordinates. The MouseMove event further down
    // gets widget coordinates instead, and only with no button held.
    if (pressTaken_) {
        lastDrag_ = input::Pointer().window;
        DeliverDrag();
        return;
    }
    if (held)
        return;
    using MoveFunction = void (*)(REALcontrolInstance, int32_t, int32_t);
    if (REALproc move = BaseEvent("MouseMove")) {
        const QPoint local = event->position().toPoint();
        // REALproc is a generic function pointer; it must be cast back to the exact signature of
        // the event before the call.
        reinterpret_cast<MoveFunction>(move)(control_.get(), local.x(), local.y());
    }
}

// Serves both real moves and the repeat timer. A tick that arrives while another guarded callback
// runs is dropped, and the timer brings the next one 50 ms later.
void HostedControl::DeliverDrag() {
    const REALcontrolBehaviour* behaviour = BehaviourOf(control_.get());
    if (inCallback_ || !pressTaken_ || !behaviour || !behaviour->mouseDragFunction)
        return;
    inCallback_ = true;
    behaviour->mouseDragFunction(control_.get(), lastDrag_.x(), lastDrag_.y());
    inCallback_ = false;
}

void HostedControl::mouseReleaseEvent(QMouseEvent* event) {
    // In a release event, buttons() no longer includes the released button. With two buttons down,
    // letting go of one still counts as held.
    TrackPointer(*event, event->buttons() != Qt::NoButton);
    // The press callback has not returned, so whether it takes the press is still unknown. The
    // release is noted here, and mousePressEvent ends the press once it knows.
    if (inCallback_) {
        releasedInside_ = true;
        releasePoint_ = input::Pointer().window;
        return;
    }
    if (pressTaken_)
        EndPress(input::Pointer().window);
}

void HostedControl::EndPress(QPoint window) {
    // The timer and the flag are reset before any check, so the press ends here even if the
    // control has closed meanwhile or has no mouse-up function.
    dragRepeat_->stop();
    pressTaken_ = false;
    const REALcontrolBehaviour* behaviour = BehaviourOf(control_.get());
    ControlState* state = State();
    if (!state || !state->open || !behaviour || !behaviour->mouseUpFunction)
        return;
    // Blocks drags and further presses if the release handler runs an event loop of its own.
    inCallback_ = true;
    behaviour->mouseUpFunction(control_.get(), window.x(), window.y());
    inCallback_ = false;
}

void HostedControl::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    ControlState* state = State();
    if (!state || !state->open)
        return;
    if (REALproc exitEvent = BaseEvent("MouseExit"))
        reinterpret_cast<void (*)(REALcontrolInstance)>(exitEvent)(control_.get());
}

void HostedControl::wheelEvent(QWheelEvent* event) {
    ControlState* state = State();
    REALproc wheel = BaseEvent("MouseWheel");
    if (!state || !state->open || !wheel || inCallback_) {
        event->ignore();
        return;
    }
    // Qt's positive angle turns the wheel away from the user: earlier rows, so a negative step.
    // A notch moves the desktop's lines per notch, a column sideways; finer wheels and touchpads
    // send parts of a notch, which add up.
    wheelRemainderX_ += event->angleDelta().x();
    wheelRemainderY_ += event->angleDelta().y() * QApplication::wheelScrollLines();
    // Division truncates toward zero and the remainder keeps its sign, so parts of a notch add up
    // alike in both directions.
    const int stepsX = -(wheelRemainderX_ / kWheelStep);
    const int stepsY = -(wheelRemainderY_ / kWheelStep);
    wheelRemainderX_ %= kWheelStep;
    wheelRemainderY_ %= kWheelStep;
    if (stepsX == 0 && stepsY == 0)
        return;
    using WheelFunction = RBBoolean (*)(REALcontrolInstance, int32_t, int32_t, int32_t, int32_t);
    const QPoint local = event->position().toPoint();
    inCallback_ = true;
    const bool taken =
        reinterpret_cast<WheelFunction>(wheel)(control_.get(), local.x(), local.y(), stepsX, stepsY);
    inCallback_ = false;
    // A wheel turn the control declines is left unaccepted, so Qt can offer it to the parent
    // widget.
    event->setAccepted(taken);
}

void HostedControl::keyPressEvent(QKeyEvent* event) {
    ControlState* state = State();
    const REALcontrolBehaviour* behaviour = BehaviourOf(control_.get());
    if (!state || !state->open || !behaviour || !behaviour->keyDownFunction || inCallback_) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    // Only the first UTF-16 unit is passed, and 0 when the key makes no text. The letter a arrives
    // as 97 with key code 0; the left arrow is known by its key code 123.
    const int32_t charCode = text.isEmpty() ? 0 : static_cast<int32_t>(text.at(0).unicode());
    inCallback_ = true;
    const bool taken = behaviour->keyDownFunction(control_.get(), charCode, KeyCodeOf(event->key()),
                                                  ModifierFlags(event->modifiers()));
    inCallback_ = false;
    // Keys the control does not take go through Qt's default handling, which lets them reach the
    // parent.
    if (!taken)
        QWidget::keyPressEvent(event);
}

} // namespace plugin
