/*
 * Finds the user's region by picking one locale variable from the environment and cutting the
 * two-letter territory out of its value.
 */
#include "engine/platform/SystemLocale.h"

#include <cctype>
#include <cstdlib>

namespace Engine {

std::optional<std::string> SystemLocale::RegionOf(const std::string& locale) {
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string::npos) return std::nullopt;
    // For "de_DE.UTF-8" the underscore is at 2 and the dot at 5, so 5 - 2 - 1 = 2 letters are
    // taken. With no "." or "@" the count stays huge and substr stops at the end of the string.
    std::string territory = locale.substr(underscore + 1, locale.find_first_of(".@", underscore) - underscore - 1);
    if (territory.size() != 2 || !std::isalpha(static_cast<unsigned char>(territory[0])) ||
        !std::isalpha(static_cast<unsigned char>(territory[1]))) {
        return std::nullopt;
    }
    for (char& c : territory) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return territory;
}

std::optional<std::string> SystemLocale::Region() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is not empty decides, even when it names no region: "C" in
        // LC_ALL gives nullopt whatever LANG says.
        if (value != nullptr && *value != '\0') return RegionOf(value);
    }
    return std::nullopt;
}

}  // namespace Engine
