/*
 * Finds a class's events by exact name and cuts event names out of declarations.
 */
#include "platform/plugin/HostClass.h"

namespace plugin {

int HostClass::EventIndex(const std::string& eventName) const {
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].name == eventName)
            return static_cast<int>(i);
    }
    return -1;
}

std::string EventNameOf(const std::string& declaration) {
    const auto paren = declaration.find('(');
    // With no parenthesis, find gives npos and the whole text is kept.
    std::string name = declaration.substr(0, paren);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

} // namespace plugin
