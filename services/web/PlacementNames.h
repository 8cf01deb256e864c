#pragma once

namespace External::WV::Placements {

// The placement names the page knows, exactly as sent to it.
struct PlacementNames {
    static constexpr const char* MainScreenStart = "mainScreenStart";
    static constexpr const char* MainScreenReturn = "mainScreenReturn";
    static constexpr const char* MainScreenAny = "mainScreenAny";
    static constexpr const char* MoreAppsPlusButtonTap = "moreappsPlusButtonTap";
    static constexpr const char* AuthButtonTap = "authButtonTap";
    static constexpr const char* ParentalButtonTap = "parentalButtonTap";
    static constexpr const char* ActivityEnd = "activityEnd";
    static constexpr const char* ActivityStart = "activityStart";
    static constexpr const char* ActivityLevelEnd = "activityLevelEnd";
    static constexpr const char* ActivityExit = "activityExit";
    static constexpr const char* AppFocus = "appFocus";
    static constexpr const char* SubMenuOpen = "subMenuOpen";
    static constexpr const char* SubMenuClose = "subMenuClose";
    static constexpr const char* RateButtonTap = "rateButtonTap";
};

}  // namespace External::WV::Placements
