#include "services/analytics/UserGroupInfo.h"

#include "utils/device/DeviceProperties.h"
#include "utils/storage/PrefsStorage.h"

namespace Analytics {

bool UserGroupInfo::IsNewUser() {
    // The rate-us flow's store; this system never writes the earlier release's key.
    return !Utils::Storage::PrefsStorage("user-prefs-rates").IsExists("rate_session_count_1.0.0");
}

bool UserGroupInfo::IsFromUsa() {
    const auto& country = Utils::DeviceData::DeviceProperties::deviceCountry();
    return country.has_value() && *country == UsaCountryName;
}

}  // namespace Analytics
