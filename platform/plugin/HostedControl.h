// The Qt widget that hosts one plug-in control (a DataGrid) as an ordinary child widget. It owns a
// persistent backing image of its own size, tells the control its bounds in the window and its
// state (visible, enabled, active window, focus), runs the control's paint and state-changed
// callbacks into the image whenever the control asks to be redrawn, and shows the image.
// It holds one reference on the control instance; the image it answers is its own.
#pragma once

#include "platform/graphics/Picture.h"
#include "platform/plugin/PluginRefs.h"

#include <QTimer>
#include <QWidget>

#include <memory>

namespace plugin {

class ControlState;
class DataGrid;

class HostedControl : public QWidget {
public:
    HostedControl(DataGrid& grid, QWidget* parent);
    ~HostedControl() override;
    HostedControl(const HostedControl&) = delete;
    HostedControl& operator=(const HostedControl&) = delete;

    // The image the control was last drawn into (the widget's size).
    const QImage& BackingImage() const { return backing_->Image(); }
    // Draws the control into the backing image now and schedules the widget's repaint.
    void RenderNow();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Input goes to the control's callbacks in window coordinates: every press as a press (the
    // control tells double clicks itself), and while a press it took is held, the last drag
    // position again on a timer. Events arriving while a callback runs its own press loop only
    // update the pointer state the loop polls.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ControlState* State() const;
    // Draws the control into the backing image (no repaint of the widget is scheduled).
    void Render();
    // Tells the control a new place, visibility, enabled state or activation (REAL_STATE_... bits).
    void SyncState(uint32_t changedBits);
    void NotifyStateChanged(uint32_t changedBits);
    // The control's rectangle in the window from the widget's place; true when it changed.
    bool UpdateBounds();
    void EnsureBackingSize();
    // The window point of a widget point, and the pointer state kept for the control's loops.
    QPoint ToWindow(QPoint local) const;
    void TrackPointer(const QMouseEvent& event, bool buttonDown);
    void DeliverDrag();
    void EndPress(QPoint window);
    // A base-control event the control implements itself ("MouseMove", ...), or nullptr.
    REALproc BaseEvent(const char* name) const;

    ObjectRef control_;
    std::unique_ptr<platform::graphics::Picture> backing_;
    bool rendering_ = false;
    bool dirty_ = true;
    bool inCallback_ = false;     // a mouse callback runs (maybe its own press loop)
    bool pressTaken_ = false;     // the control asked for the drags and the release
    bool releasedInside_ = false; // the button came up while the press callback ran
    QPoint lastDrag_;             // window coordinates
    QPoint releasePoint_;
    QTimer* dragRepeat_;
    int wheelRemainderX_ = 0, wheelRemainderY_ = 0;
};

} // namespace plugin
