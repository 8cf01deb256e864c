#pragma once

#include <optional>
#include <string>

namespace Utils::DeviceData {

// The English name of the device's country from the country table.
class CountryName {
public:
    // Touches nothing of the device.
    CountryName() = default;

    // The code the current world's device bridge reports, looked up exactly as reported (so a
    // lower-case or unknown code gives none); GetCountryNameSimple() when the bridge cannot tell.
    std::optional<std::string> GetCountryName() const;
    // The region of the system's locale, upper-cased and looked up; "Unknown" when the locale
    // names no region or one that is not in the table.
    std::string GetCountryNameSimple() const;
};

}  // namespace Utils::DeviceData
