#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Utils::DeviceData {

// The 249 officially assigned ISO 3166-1 alpha-2 country codes, upper case, each with its English
// short name in the standard's form ("Korea, Republic of", "Swaziland"), one row per code, no
// code or name repeated. Shared by every lookup of a country's name.
class CountryTable {
public:
    struct Row {
        std::string_view code;
        std::string_view name;  // UTF-8
    };

    // In the standard's alphabetical order of English names (Afghanistan, Åland Islands, ...).
    static std::span<const Row> rows();
    // The name of `code` exactly as given (upper case); nullopt for anything else.
    static std::optional<std::string_view> NameOf(std::string_view code);
};

}  // namespace Utils::DeviceData
