#pragma once

#include <optional>
#include <string>

namespace Utils::DeviceData {

// Facts about this installation gathered once at start by Load(), for the current world: a
// persistent device id (a random GUID made on the first start and kept under "device-id" in the
// preferences group "user-prefs"), the device's country, and an id made anew at every start.
// Everything reads empty (the country none) until Load() runs. A damaged group file is left as
// it is (with an error line) and the run gets a device id of its own.
class DeviceProperties {
public:
    // Fills the properties; meant for once at start (each call makes a new androidId()).
    static void Load();

    // 36 characters, lower-case hexadecimal in groups of 8-4-4-4-12.
    static const std::string& deviceId();
    // English name from the country table (CountryName::GetCountryName): none when the code the
    // device reports is not in the table; "Unknown" when neither the device nor the locale tells.
    static const std::optional<std::string>& deviceCountry();
    // Empty on this platform, never none.
    static const std::string& idfa();
    static const std::string& idfv();
    // A new GUID at every Load; never stored.
    static const std::string& androidId();

private:
    struct State;
    static State& GetState();
    static void SetDeviceID();
    // A new GUID, logged at information level.
    static std::string GetDeviceId();
};

}  // namespace Utils::DeviceData
