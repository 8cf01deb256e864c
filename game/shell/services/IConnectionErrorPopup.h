#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Curova::Shell {

// The popup that says there is no connection, as the services below the parents' area reach it.
class IConnectionErrorPopup {
public:
    virtual ~IConnectionErrorPopup() = default;

    // Shows the popup; ends when it is shown, or at once when `token` is cancelled.
    virtual Engine::Async::Task<> ShowAsync(Engine::Async::CancellationToken token) = 0;
};

}  // namespace Curova::Shell
