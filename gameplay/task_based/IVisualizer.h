#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace TaskBasedGameplayFramework::CoreModule {

// An animated reaction of the game (a mover, a scaler): the task ends when the animation has
// ended, or with OperationCanceledException when `token` is cancelled first.
class IVisualizer {
public:
    virtual ~IVisualizer() = default;
    virtual Engine::Async::Task<> Visualize(Engine::Async::CancellationToken token) = 0;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
