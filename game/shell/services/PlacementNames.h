#pragma once

namespace External::WV::Placements {

// The names of the web placements, exactly as the placement page knows them. The scenes ask for
// the return to the menu and the start of an activity entered from another activity; the web
// placements use the others.
struct PlacementNames {
    static constexpr const char* MainScreenStart = "mainScreenStart";
    // The return to the menu from an activity.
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
    // The start of an activity entered directly from another activity.
    static constexpr const char* NextActivityStart = "nextActivityStart";
};

}  // namespace External::WV::Placements
