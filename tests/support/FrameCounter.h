#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the update passes that reach a window while it lives: each paints what is dirty in the
// window and flushes it. Header only, so that the benchmarks count frames the same way.
class FrameCounter : public QObject {
public:
    explicit FrameCounter(QWidget& window) { window.installEventFilter(this); }
    int frames = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        frames += event->type() == QEvent::UpdateRequest ? 1 : 0;
        return false;
    }
};
