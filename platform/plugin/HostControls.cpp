/*
 * Creates control instances, attaches a ControlState to each, and runs their open and close
 * callbacks and handler installation through it. StateOf is the gate: it yields nullptr for null
 * and for objects that are not controls, and OpenControl, CloseControl and SetEventHandler then do
 * nothing.
 */
#include "platform/plugin/HostControls.h"

#include "platform/plugin/HostClass.h"
#include "platform/plugin/HostObjects.h"

namespace plugin {

REALcontrolInstance CreateControl(const HostClass& controlClass) {
    REALcontrolInstance control = NewInstance(controlClass);
    auto* state = new ControlState(controlClass.events.size());
    state->bounds = {0, 0, controlClass.defaultHeight, controlClass.defaultWidth};
    // Attached before the constructor callback runs, so that host functions called from it already
    // find the control's bounds and handler slots.
    SetHostState(control, state);
    if (controlClass.behaviour->constructor)
        controlClass.behaviour->constructor(control);
    return control;
}

ControlState* StateOf(REALcontrolInstance control) {
    const HostClass* cls = ClassOf(control);
    if (!cls || !cls->IsControl())
        return nullptr;
    return static_cast<ControlState*>(HostState(control));
}

void OpenControl(REALcontrolInstance control) {
    ControlState* state = StateOf(control);
    if (!state || state->open)
        return;
    // Set before the callback, so a nested OpenControl returns early instead of running the
    // callback again.
    state->open = true;
    if (ClassOf(control)->behaviour->openFunction)
        ClassOf(control)->behaviour->openFunction(control);
}

void CloseControl(REALcontrolInstance control) {
    ControlState* state = StateOf(control);
    if (!state || !state->open)
        return;
    state->open = false;
    if (ClassOf(control)->behaviour->closeFunction)
        ClassOf(control)->behaviour->closeFunction(control);
}

bool SetEventHandler(REALcontrolInstance control, const std::string& eventName, REALproc handler,
                     HandlerLayer layer) {
    ControlState* state = StateOf(control);
    if (!state)
        return false;
    const int index = ClassOf(control)->EventIndex(eventName);
    if (index < 0)
        return false;
    state->SetHandler(index, handler, layer);
    return true;
}

} // namespace plugin
