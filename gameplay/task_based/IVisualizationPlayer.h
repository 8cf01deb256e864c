#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace TaskBasedGameplayFramework::CoreModule {

// Plays a reaction to its end; cancelled through `token`.
class IVisualizationPlayer {
public:
    virtual ~IVisualizationPlayer() = default;
    virtual Engine::Async::Task<> Play(Engine::Async::CancellationToken token) = 0;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
