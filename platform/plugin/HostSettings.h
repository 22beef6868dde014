// Process-wide answers of the host to the plug-in's questions about the host itself (its
// version, whether a program is running, whether windows are composited) and the group-2
// host functions that are withheld (tests use this to play an older host).
#pragma once

#include <string>

namespace plugin {

struct HostSettings {
    double version = 2005.0;
    bool inRuntime = true;
    bool compositedWindows = true;
};

HostSettings& CurrentHostSettings();

// Withholds a group-2 host function from the resolver; group-1 names cannot be withheld.
void WithholdHostFunction(const std::string& name);
void OfferAllHostFunctions();
bool IsHostFunctionWithheld(const std::string& name);

} // namespace plugin
