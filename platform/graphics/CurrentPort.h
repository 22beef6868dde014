#pragma once

// The process-wide current port, shared by the program and the plug-in through this library, with
// helpers that save and put back the current port or a port's state. The layer never owns a port
// it is handed; a port that is destroyed while current stops being current.
#include "platform/graphics/GraphicsExport.h"
#include "platform/graphics/Port.h"

#include <cstdint>

namespace platform::graphics {

// The current port; a port without an image (drawing nothing) when none is set.
VANTREL_GRAPHICS_EXPORT Port& CurrentPort();
// nullptr makes the imageless port current.
VANTREL_GRAPHICS_EXPORT void SetCurrentPort(Port* port);
// Makes a port saved earlier current again, or the imageless port when that port has died since
// (the serial tells it from a new port at the same address).
VANTREL_GRAPHICS_EXPORT void RestoreCurrentPort(Port* port, std::uint64_t serial);

// Keeps the current port of its creation and makes it current again when it goes, unless that
// port has died meanwhile (a control's backing picture replaced during a nested redraw).
class ScopedCurrentPort {
public:
    ScopedCurrentPort() : saved_(&CurrentPort()), serial_(saved_->Serial()) {}
    explicit ScopedCurrentPort(Port& makeCurrent) : ScopedCurrentPort() { SetCurrentPort(&makeCurrent); }
    ~ScopedCurrentPort() { RestoreCurrentPort(saved_, serial_); }
    ScopedCurrentPort(const ScopedCurrentPort&) = delete;
    ScopedCurrentPort& operator=(const ScopedCurrentPort&) = delete;

private:
    Port* saved_;
    std::uint64_t serial_;
};

// Keeps a port's colours, pen, clip and font and puts them back when it goes.
class ScopedPortState {
public:
    explicit ScopedPortState(Port& port) : port_(port), saved_(port.State()) {}
    ~ScopedPortState() { port_.SetState(saved_); }
    ScopedPortState(const ScopedPortState&) = delete;
    ScopedPortState& operator=(const ScopedPortState&) = delete;

private:
    Port& port_;
    PortState saved_;
};

} // namespace platform::graphics
