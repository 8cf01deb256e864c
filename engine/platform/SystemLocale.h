#pragma once

#include <optional>
#include <string>

namespace Engine {

// The system's locale as the C library's locale variables name it.
class SystemLocale {
public:
    // The region of the first of $LC_ALL, $LC_MESSAGES and $LANG that is set; nullopt when that
    // one names none or none is set.
    static std::optional<std::string> Region();
    // The territory of a POSIX locale name, upper case ("de_DE.UTF-8" and "de_de" give "DE");
    // nullopt for "C", "POSIX", a language alone or a territory that is not two letters.
    static std::optional<std::string> RegionOf(const std::string& locale);
};

}  // namespace Engine
