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

// Plays its visualizers one after another (a visualizer that is gone is skipped), then raises
// _onComplete. A cancellation or failure ends the playback there: it reaches the awaiting caller
// and _onComplete is not raised.
class SequentialPlaybackAsync : public Engine::Behaviour, public IVisualizationPlayer {
public:
    static void Reflect(Engine::TypeBuilder<SequentialPlaybackAsync>& t);

    Engine::Async::Task<> Play(Engine::Async::CancellationToken token) override;

private:
    std::vector<Engine::Ref<IVisualizer>> _visualizers;
    Engine::Event<> _onComplete;
};

// The same playback, for visualizers of user-interface objects.
class SequentialPlaybackForUIAsync : public SequentialPlaybackAsync {
public:
    static void Reflect(Engine::TypeBuilder<SequentialPlaybackForUIAsync>& t);
};

}  // namespace TaskBasedGameplayFramework::CoreModule
