// The resolver handed to a plug-in's REALPluginMain: host functions by name. Group-1 names
// are always offered; a group-2 name may be withheld (HostSettings) and then answers 0.
#pragma once

#include "pluginabi/PluginABI.h"

#include <string>
#include <vector>

namespace plugin {

REALproc ResolveHostFunction(const char* name);

// Every name the resolver knows, and whether the plug-in may rely on it at registration.
std::vector<std::string> HostFunctionNames();
bool IsRequiredHostFunction(const std::string& name);

} // namespace plugin
