#pragma once

namespace External::WV::Placements {

// Names of the web placements that the game asks for, as the placement page knows them.
struct PlacementNames {
    // The return to the menu from an activity.
    static constexpr const char* MainScreenReturn = "mainScreenReturn";
    // The start of an activity entered directly from another activity.
    static constexpr const char* NextActivityStart = "nextActivityStart";
};

}  // namespace External::WV::Placements
