#pragma once

namespace Analytics {

// The two lines along which the group handlers split users.
class UserGroupInfo {
public:
    static constexpr const char* UsaCountryName = "United States";

    // New: the install never ran the earlier release that kept the rate-us run count under
    // "rate_session_count_1.0.0" in the group "user-prefs-rates".
    static bool IsNewUser();
    // The device's country is exactly UsaCountryName; an unknown country is not the USA.
    static bool IsFromUsa();
};

}  // namespace Analytics
