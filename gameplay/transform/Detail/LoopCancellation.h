#pragma once

#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"

namespace CoreFramework::TransformModule::PositionDisplacement::Detail {

// The cancellation of the one frame loop a component runs at a time: Restart ends the running loop
// (if any) and hands out the token of the next, End ends the running loop.
class LoopCancellation {
public:
    Engine::Async::CancellationToken Restart();
    void End();

private:
    std::optional<Engine::Async::CancellationTokenSource> _source;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Detail
