/*
 * Plays the visualizers one at a time, awaiting each before starting the next, and then raises the
 * completion event. A failure or cancellation leaves Play at the await, so neither the later
 * visualizers nor the event are reached.
 */
#include "gameplay/task_based/SequentialPlaybackAsync.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace TaskBasedGameplayFramework::CoreModule {

void SequentialPlaybackAsync::Reflect(Engine::TypeBuilder<SequentialPlaybackAsync>& t) {
    t.Base<IVisualizationPlayer>()
        .Field("_visualizers", &SequentialPlaybackAsync::_visualizers)
        .Field("_onComplete", &SequentialPlaybackAsync::_onComplete);
}

Engine::Async::Task<> SequentialPlaybackAsync::Play(Engine::Async::CancellationToken token) {
    for (std::size_t i = 0; i < _visualizers.size(); ++i) {
        // Indexing afresh on each pass holds no iterator across the await, during which the list
        // could change. Empty slots are skipped.
        if (IVisualizer* visualizer = _visualizers[i].Get()) co_await visualizer->Visualize(token);
    }
    _onComplete.Invoke();
}

void SequentialPlaybackForUIAsync::Reflect(Engine::TypeBuilder<SequentialPlaybackForUIAsync>& t) {
    t.Base<SequentialPlaybackAsync>();
}

}  // namespace TaskBasedGameplayFramework::CoreModule
