/*
 * Answers plug-ins' questions about clock, double-click time and pointer, and runs their waits,
 * from process-wide state. A scripted value or wait replaces the real one until it is unset. A
 * press-tracking loop reads Pointer and calls WaitForInput, which lets events in and clears a
 * button no longer held.
 */
#include "platform/plugin/HostInput.h"

#include "platform/EventLoop.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QThread>

namespace plugin::input {

namespace {

constexpr int kIdleSleepMs = 10; // about one tick between polls

struct Script {
    std::optional<uint32_t> ticks;
    std::optional<uint32_t> doubleClickTicks;
    std::function<void()> wait;
};

Script& Scripted() {
    static Script script;
    return script;
}

const QElapsedTimer& Clock() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock;
}

} // namespace

uint32_t TickCount() {
    if (Scripted().ticks)
        return *Scripted().ticks;
    // The clock starts on first use; 500 ms give 500 * 60 / 1000 = 30 ticks, with fractions
    // dropped.
    return static_cast<uint32_t>(Clock().elapsed() * 60 / 1000);
}

uint32_t DoubleClickTicks() {
    if (Scripted().doubleClickTicks)
        return *Scripted().doubleClickTicks;
    const int ms = qApp ? QGuiApplication::styleHints()->mouseDoubleClickInterval() : 400;
    // Rounds up, so the interval is never shortened: 400 ms are exactly 24 ticks, and 410 ms
    // (24.6) give 25.
    return static_cast<uint32_t>((ms * 60 + 999) / 1000);
}

PointerState& Pointer() {
    static PointerState pointer;
    return pointer;
}

void WaitForInput() {
    if (Scripted().wait) {
        Scripted().wait();
        return;
    }
    platform::YieldToEventLoop();
    // A release that reached no widget (the window lost the pointer) still ends a held press.
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        Pointer().buttonDown = false;
    QThread::msleep(kIdleSleepMs);
}

void ScriptTickCount(std::optional<uint32_t> ticks) {
    Scripted().ticks = ticks;
}

void ScriptDoubleClickTicks(std::optional<uint32_t> ticks) {
    Scripted().doubleClickTicks = ticks;
}

void ScriptWait(std::function<void()> wait) {
    Scripted().wait = std::move(wait);
}

} // namespace plugin::input
