// What the host tells plug-ins about the pointer, the keyboard's clock and the user's double-click
// setting, and the wait a plug-in's press-tracking loop uses. The widget hosting a control keeps
// the pointer state current; tests script the clock, the double-click time, the pointer and the
// wait instead. Process-wide, GUI thread only.
#pragma once

#include <QPoint>

#include <cstdint>
#include <functional>
#include <optional>

namespace plugin::input {

// Ticks are sixtieths of a second.
uint32_t TickCount();
uint32_t DoubleClickTicks();

// The pointer in window coordinates, the button held, and whether the press being handled is a
// contextual-menu click.
struct PointerState {
    QPoint window;
    QPoint screen;
    bool buttonDown = false;
    bool contextualClick = false;
};
PointerState& Pointer();

// One pass of the event loop, then a short sleep when the pass found nothing to do, so that a
// polling loop neither spins nor freezes the window.
void WaitForInput();

// Test seams: unset again with std::nullopt or an empty function.
void ScriptTickCount(std::optional<uint32_t> ticks);
void ScriptDoubleClickTicks(std::optional<uint32_t> ticks);
// Runs instead of the real wait (a script moves the pointer or releases the button in it).
void ScriptWait(std::function<void()> wait);

} // namespace plugin::input
