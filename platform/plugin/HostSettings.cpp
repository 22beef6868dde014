/*
 * Keeps the host's answers and the set of withheld names in function-local statics, built on first
 * use and shared by callers through references.
 */
#include "platform/plugin/HostSettings.h"

#include <set>

namespace plugin {

namespace {
// Names are held once, so withholding one twice changes nothing.
std::set<std::string>& Withheld() {
    static std::set<std::string> names;
    return names;
}
} // namespace

HostSettings& CurrentHostSettings() {
    static HostSettings settings;
    return settings;
}

void WithholdHostFunction(const std::string& name) {
    Withheld().insert(name);
}

void OfferAllHostFunctions() {
    Withheld().clear();
}

bool IsHostFunctionWithheld(const std::string& name) {
    return Withheld().count(name) != 0;
}

} // namespace plugin
