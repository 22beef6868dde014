#include "platform/plugin/HostedControl.h"

#include "platform/graphics/CurrentPort.h"
#include "platform/plugin/ControlState.h"
#include "platform/plugin/DataGrid.h"
#include "platform/plugin/HostClass.h"
#include "platform/plugin/HostControls.h"
#include "platform/plugin/HostObjects.h"

#include <QEvent>
#include <QPainter>

namespace plugin {

namespace {

const REALcontrolBehaviour* BehaviourOf(REALcontrolInstance control) {
    const HostClass* cls = ClassOf(control);
    return cls ? cls->behaviour : nullptr;
}

} // namespace

HostedControl::HostedControl(DataGrid& grid, QWidget* parent)
    : QWidget(parent), control_(ObjectRef::Share(grid.Instance())),
      backing_(std::make_unique<platform::graphics::Picture>(width(), height())) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    if (ControlState* state = State()) {
        state->surface = &backing_->Port();
        state->refreshNow = [this] { RenderNow(); };
        state->invalidate = [this] {
            dirty_ = true;
            update();
        };
        const REALrect& b = state->bounds;
        resize(b.right - b.left, b.bottom - b.top);
    }
}

HostedControl::~HostedControl() {
    if (ControlState* state = State()) {
        state->surface = nullptr;
        state->refreshNow = nullptr;
        state->invalidate = nullptr;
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
    const REALrect& old = state->bounds;
    const bool changed = old.top != bounds.top || old.left != bounds.left || old.bottom != bounds.bottom ||
                         old.right != bounds.right;
    state->bounds = bounds;
    // Port coordinates are window coordinates; the image starts at the control's corner.
    backing_->Port().SetOrigin({-topLeft.x(), -topLeft.y()});
    return changed;
}

void HostedControl::EnsureBackingSize() {
    if (backing_->Width() == width() && backing_->Height() == height())
        return;
    ControlState* state = State();
    auto fresh = std::make_unique<platform::graphics::Picture>(width(), height());
    // The old port stops being current as it dies; the new one takes its place in the state.
    if (state)
        state->surface = &fresh->Port();
    backing_ = std::move(fresh);
    if (state)
        backing_->Port().SetOrigin({-state->bounds.left, -state->bounds.top});
}

void HostedControl::RenderNow() {
    Render();
    update();
}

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
    rendering_ = true;
    dirty_ = false;
    if (behaviour && behaviour->redrawFunction) {
        platform::graphics::Port& port = backing_->Port();
        port.SetClip(platform::graphics::Port::WideOpen());
        const platform::graphics::ScopedCurrentPort current(port);
        behaviour->redrawFunction(control_.get());
    }
    rendering_ = false;
}

void HostedControl::paintEvent(QPaintEvent*) {
    if (dirty_ || backing_->Width() != width() || backing_->Height() != height())
        Render();
    QPainter painter(this);
    painter.drawImage(0, 0, backing_->Image());
}

void HostedControl::SyncState(uint32_t changedBits) {
    ControlState* state = State();
    if (!state)
        return;
    state->visible = isVisible();
    state->enabled = isEnabled();
    state->windowActive = isActiveWindow();
    if (changedBits & REAL_STATE_BOUNDS) {
        EnsureBackingSize();
        UpdateBounds();
    }
    NotifyStateChanged(changedBits);
    dirty_ = true;
    update();
}

void HostedControl::NotifyStateChanged(uint32_t changedBits) {
    ControlState* state = State();
    const REALcontrolBehaviour* behaviour = BehaviourOf(control_.get());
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
