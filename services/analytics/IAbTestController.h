#pragma once

#include "services/analytics/ActiveAbTests.h"
#include "services/analytics/ObservableValue.h"

namespace Analytics {

// The active A/B tests of this install, shared with the rest of the game.
class IAbTestController {
public:
    virtual ~IAbTestController() = default;

    // The current map of test id to variant; every published map notifies.
    virtual IReadOnlyObservableValue<ActiveAbTests>& ActiveAbTest() = 0;
};

}  // namespace Analytics
