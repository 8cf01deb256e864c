#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "gameplay/task_based/IVisualizationPlayer.h"
#include "gameplay/task_based/IVisualizer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule {

// Starts all its visualizers at once and raises _onComplete when the last has ended. The first
// cancellation or failure ends the wait at once (the others keep running) and reaches the caller;
// _onComplete is then not raised.
class ParallelPlaybackAsync : public Engine::Behaviour, public IVisualizationPlayer {
public:
    static void Reflect(Engine::TypeBuilder<ParallelPlaybackAsync>& t);

    Engine::Async::Task<> Play(Engine::Async::CancellationToken token) override;

private:
    std::vector<Engine::Ref<IVisualizer>> _visualizers;
    Engine::Event<> _onComplete;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
