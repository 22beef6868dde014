/*
 * Keeps two handler tables of equal size, indexed by event, so that a subclass handler can cover
 * an instance handler without erasing it; an index outside them is ignored or answered with
 * nullptr.
 */
#include "platform/plugin/ControlState.h"

namespace plugin {

void ControlState::SetHandler(int eventIndex, REALproc handler, HandlerLayer layer) {
    if (eventIndex < 0 || static_cast<std::size_t>(eventIndex) >= instance_.size())
        return;
    (layer == HandlerLayer::Subclass ? subclass_ : instance_)[static_cast<std::size_t>(eventIndex)] = handler;
}

REALproc ControlState::Handler(int eventIndex) const {
    if (eventIndex < 0 || static_cast<std::size_t>(eventIndex) >= instance_.size())
        return nullptr;
    const auto i = static_cast<std::size_t>(eventIndex);
    return subclass_[i] ? subclass_[i] : instance_[i];
}

} // namespace plugin
