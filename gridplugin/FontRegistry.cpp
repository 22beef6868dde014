/*
 * Gives font names numbers from one list shared by the whole process, in order of first use. A
 * number is the place in the list plus 1, and entries are not removed, so a number keeps its
 * meaning while the process runs.
 */
#include "gridplugin/FontRegistry.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace grid {

namespace {
std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}
// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF.
std::string Folded(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
} // namespace

int16_t FontRegistry::NumberOf(REALstring name) {
    if (!name || name->length <= 0)
        return 0;
    const std::string key = Folded(std::string(name->bytes, static_cast<std::size_t>(name->length)));
    auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Arial and ARIAL share a number, and NameOf answers the spelling that came first.
        if (Folded(names[i]) == key)
            return static_cast<int16_t>(i + 1);
    }
    // The limit keeps numbers below 32767, the largest an int16_t can hold.
    if (names.size() >= 32000)
        return 0;
    names.emplace_back(name->bytes, static_cast<std::size_t>(name->length));
    return static_cast<int16_t>(names.size());
}

std::string FontRegistry::NameOf(int16_t number) {
    const auto& names = Names();
    if (number < 1 || static_cast<std::size_t>(number) > names.size())
        return {};
    return names[static_cast<std::size_t>(number - 1)];
}

} // namespace grid
