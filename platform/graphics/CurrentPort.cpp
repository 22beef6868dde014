#include "platform/graphics/CurrentPort.h"

namespace platform::graphics {
namespace {

Port* current = nullptr;

Port& ImagelessPort() {
    static Port port;
    return port;
}

} // namespace

void ForgetCurrentPort(const Port* port) {
    if (current == port)
        current = nullptr;
}

Port& CurrentPort() {
    return current ? *current : ImagelessPort();
}

void SetCurrentPort(Port* port) {
    current = (port == &ImagelessPort()) ? nullptr : port;
}

} // namespace platform::graphics
