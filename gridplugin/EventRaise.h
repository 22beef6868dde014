// Raising the grid's events: a call of the owner's handler kept at open, with the control
// first; an event without a handler is not raised and answers false.
#pragma once

#include "gridplugin/TableControlData.h"

namespace grid {

inline bool HasHandler(const TableControlData* data, GridEvent event) {
    return data->Handlers[event] != nullptr;
}

template <typename... Args> void RaiseEvent(TableControlData* data, GridEvent event, Args... args) {
    if (REALproc handler = data->Handlers[event])
        reinterpret_cast<void (*)(REALcontrolInstance, Args...)>(handler)(data->Control, args...);
}

template <typename... Args> bool RaiseBooleanEvent(TableControlData* data, GridEvent event, Args... args) {
    if (REALproc handler = data->Handlers[event])
        return reinterpret_cast<RBBoolean (*)(REALcontrolInstance, Args...)>(handler)(data->Control, args...);
    return false;
}

} // namespace grid
