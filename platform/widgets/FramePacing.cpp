#include "platform/widgets/FramePacing.h"

#include "platform/EventLoop.h"
#include "platform/LongOperation.h"

#include <algorithm>
#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <utility>

namespace platform {
namespace {

constexpr qreal kDefaultRefreshHz = 60;
constexpr qint64 kTimePerPaintingTime = 10;
constexpr qint64 kSlowestFrameNs = 100'000'000;

} // namespace

FramePacing& FramePacing::Instance() {
    // A child of the application, made anew for each application object.
    static QPointer<FramePacing> pacing;
    if (!pacing)
        pacing = new FramePacing();
    return *pacing;
}

FramePacing::FramePacing() : QObject(QCoreApplication::instance()) {
    frameDue_.setSingleShot(true);
    frameDue_.setTimerType(Qt::PreciseTimer);
    connect(&frameDue_, &QTimer::timeout, this, &FramePacing::releaseHeld);
    QCoreApplication::instance()->installEventFilter(this);
}

bool FramePacing::paced() const {
    return InsideYield() || LongOperation::IsRunning();
}

// One refresh of the screen that shows the window, or longer where frames are dear (software
// OpenGL composes a window in milliseconds): painting then takes about a tenth of the time, and
// the window still shows a new frame at least every tenth of a second.
qint64 FramePacing::frameIntervalNs(const QWidget& window) const {
    const QScreen* screen = window.screen();
    const qreal hz = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : kDefaultRefreshHz;
    const qint64 refresh = static_cast<qint64>(1e9 / hz);
    return std::max(refresh, std::min(kSlowestFrameNs, frameCostNs_ * kTimePerPaintingTime));
}

// An update pass of a top-level window paints its dirty widgets and flushes the window; Qt
// sends it both for update() (posted, once per pass of the loop) and for repaint() (at once).
bool FramePacing::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::UpdateRequest || painting_ || !watched->isWidgetType() || !paced())
        return QObject::eventFilter(watched, event);
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
        return QObject::eventFilter(watched, event);
    const qint64 sinceLast = lastFrame_.isValid() ? lastFrame_.nsecsElapsed() : -1;
    const qint64 interval = frameIntervalNs(*window);
    if (sinceLast >= 0 && sinceLast < interval) {
        hold(window, interval - sinceLast);
        return true;
    }
    held_.removeAll(window);
    if (held_.isEmpty())
        frameDue_.stop();
    lastFrame_.start();
    paint(window, event);
    return true;
}

// The window keeps what is dirty; it is painted when the frame is due, in whatever loop runs
// then.
void FramePacing::hold(QWidget* window, qint64 waitNs) {
    if (!held_.contains(window))
        held_.append(window);
    if (!frameDue_.isActive())
        frameDue_.start(static_cast<int>((waitNs + 999999) / 1000000));
}

void FramePacing::releaseHeld() {
    const QList<QPointer<QWidget>> windows = std::exchange(held_, {});
    lastFrame_.start();
    for (const QPointer<QWidget>& window : windows) {
        if (!window)
            continue;
        QEvent update(QEvent::UpdateRequest);
        paint(window, &update);
    }
}

// Delivers the update pass and keeps a running mean of what a frame costs.
void FramePacing::paint(QWidget* window, QEvent* update) {
    QElapsedTimer cost;
    cost.start();
    painting_ = true;
    QCoreApplication::sendEvent(window, update);
    painting_ = false;
    frameCostNs_ = (3 * frameCostNs_ + cost.nsecsElapsed()) / 4;
}

} // namespace platform
