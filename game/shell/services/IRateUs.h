#pragma once

#include "engine/async/Task.h"
#include "engine/delegates/Delegate.h"

namespace Curova::Shell {

// What the scenes tell the rate-us flow. One instance per run (CurrentInstance), made by the
// first scene and kept across scene loads.
class IRateUs {
public:
    virtual ~IRateUs() = default;

    // Raised by the menu's start-up.
    virtual Engine::Delegate<>& MenuOpened() = 0;
    // Raised when the first activity after a menu start begins.
    virtual Engine::Delegate<>& MiniGameEntered() = 0;
    // Shows the rate popup when the flow's conditions are met; started and not awaited.
    virtual Engine::Async::Task<> TryShowRateAsync() = 0;
};

}  // namespace Curova::Shell
