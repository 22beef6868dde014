#include "platform/graphics/CurrentPort.h"

#include <unordered_set>

namespace platform::graphics {
namespace {

Port* current = nullptr;

// Every port alive, so that a port saved for later is made current again only while it lives.
std::unordered_set<const Port*>& livePorts() {
    static std::unordered_set<const Port*> ports;
    return ports;
}

Port& ImagelessPort() {
    static Port port;
    return port;
}

} // namespace

void RememberPort(const Port* port) {
    livePorts().insert(port);
}

void ForgetCurrentPort(const Port* port) {
    livePorts().erase(port);
    if (current == port)
        current = nullptr;
}

Port& CurrentPort() {
    return current ? *current : ImagelessPort();
}

void SetCurrentPort(Port* port) {
    current = (port == &ImagelessPort()) ? nullptr : port;
}

void RestoreCurrentPort(Port* port, std::uint64_t serial) {
    const bool alive = port && livePorts().count(port) > 0 && port->Serial() == serial;
    SetCurrentPort(alive ? port : nullptr);
}

} // namespace platform::graphics
