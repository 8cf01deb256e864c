#pragma once

#include <optional>
#include <string>

namespace Utils::DeviceData {

// The English name of the device's country: the code the device bridge reports, looked up in the
// country table exactly as reported (so a lower-case or unknown code gives none).
class CountryName {
public:
    // Touches nothing of the device.
    CountryName() = default;

    // Asks the current world's device bridge; none when it cannot tell.
    std::optional<std::string> GetCountryName() const;
};

}  // namespace Utils::DeviceData
