// The Qt widget that hosts one plug-in control (a DataGrid) as an ordinary child widget. It owns a
// persistent backing image of its own size, tells the control its bounds in the window and its
// state (visible, enabled, active window, focus), runs the control's paint and state-changed
// callbacks into the image whenever the control asks to be redrawn, and shows the image.
// It holds one reference on the control instance; the image it answers is its own.
#pragma once

#include "platform/graphics/Picture.h"
#include "platform/plugin/PluginRefs.h"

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
    // Input (mouse presses, drags, releases, moves, keys and the wheel) is handed to the control's
    // callbacks by overriding the matching event handlers here; until then the widget takes none.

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

    ObjectRef control_;
    std::unique_ptr<platform::graphics::Picture> backing_;
    bool rendering_ = false;
    bool dirty_ = true;
};

} // namespace plugin
