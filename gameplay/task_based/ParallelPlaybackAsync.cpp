/*
 * Starts the assigned visualizers under one shared cancellation token, gathers their tasks and
 * awaits them together before announcing completion.
 */
#include "gameplay/task_based/ParallelPlaybackAsync.h"

#include "engine/async/WhenAll.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace TaskBasedGameplayFramework::CoreModule {

void ParallelPlaybackAsync::Reflect(Engine::TypeBuilder<ParallelPlaybackAsync>& t) {
    t.Base<IVisualizationPlayer>()
        .Field("_visualizers", &ParallelPlaybackAsync::_visualizers)
        .Field("_onComplete", &ParallelPlaybackAsync::_onComplete);
}

Engine::Async::Task<> ParallelPlaybackAsync::Play(Engine::Async::CancellationToken token) {
    std::vector<Engine::Async::Task<>> playing;
    for (const Engine::Ref<IVisualizer>& visualizer : _visualizers) {
        // Empty slots are skipped. Nothing is awaited inside this loop, which is what lets the
        // visualizers overlap.
        if (visualizer) playing.push_back(visualizer->Visualize(token));
    }
    // A failure or cancellation leaves the coroutine at this await, so the event below is not
    // reached.
    co_await Engine::Async::WhenAll(std::move(playing));
    _onComplete.Invoke();
}

}  // namespace TaskBasedGameplayFramework::CoreModule
