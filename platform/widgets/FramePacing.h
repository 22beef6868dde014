#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace platform {

// Paints the program's windows at most at about the display's rate while long work yields:
// inside a cooperative yield, or while a long operation runs (its local waits included). An
// update pass of a window that comes sooner than one frame after the last one is held back and
// run when the frame is due, so that a loop that yields thousands of times a second composes
// and flushes the window only as often as a screen can show it. Where a frame costs more than a
// tenth of a refresh, frames are spaced so that painting takes about a tenth of the time. Every
// other event, input included, goes through untouched. One instance, an event filter of the
// application, made at start-up.
class FramePacing : public QObject {
public:
    static FramePacing& Instance();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FramePacing();
    bool paced() const;
    qint64 frameIntervalNs(const QWidget& window) const;
    void hold(QWidget* window, qint64 waitNs);
    void releaseHeld();
    void paint(QWidget* window, QEvent* update);

    bool painting_ = false;
    qint64 frameCostNs_ = 0;
    QElapsedTimer lastFrame_;
    QList<QPointer<QWidget>> held_;
    QTimer frameDue_;
};

} // namespace platform
