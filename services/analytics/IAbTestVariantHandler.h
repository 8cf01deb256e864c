#pragma once

#include "engine/async/Task.h"

namespace Analytics {

// A test's participation rule: whether this user belongs to the test's audience. Content creates
// the rules (by "$type" in a test's settings); they hold no state.
class IAbTestVariantHandler {
public:
    virtual ~IAbTestVariantHandler() = default;

    // True when this user may take part in the test.
    virtual Engine::Async::Task<bool> CanGet() = 0;
};

}  // namespace Analytics
