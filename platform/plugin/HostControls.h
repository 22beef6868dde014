// Life cycle of control instances: creation runs the control's constructor callback,
// open and close run theirs, and the last reference runs the destructor callback.
#pragma once

#include "platform/plugin/ControlState.h"
#include "pluginabi/PluginABI.h"

#include <string>

namespace plugin {

class HostClass;

// A new control instance holding one reference for the caller; its constructor has run.
REALcontrolInstance CreateControl(const HostClass& controlClass);
ControlState* StateOf(REALcontrolInstance control);
void OpenControl(REALcontrolInstance control);
void CloseControl(REALcontrolInstance control);
// Installs an owner's handler of an event by its name; false when the control has no such event.
bool SetEventHandler(REALcontrolInstance control, const std::string& eventName, REALproc handler,
                     HandlerLayer layer);

} // namespace plugin
