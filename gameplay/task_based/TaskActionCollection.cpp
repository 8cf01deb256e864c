/*
 * Plays the correct or the wrong reactions of a list of visualizers, through one coroutine that
 * takes the reaction as a member pointer.
 */
#include "gameplay/task_based/TaskActionCollection.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {
namespace {

using React = Engine::Async::Task<> (TaskActionVisualizer::*)(Engine::Async::CancellationToken);

// The list is a by-value parameter so that the coroutine frame owns it across suspensions; a
// reference could dangle.
Engine::Async::Task<> PlayInOrder(std::vector<Engine::Ref<TaskActionVisualizer>> visualizers, React react,
                                  Engine::Async::CancellationToken token) {
    for (const Engine::Ref<TaskActionVisualizer>& visualizer : visualizers) {
        // Resolved when its turn comes, because an earlier wait may outlast the object.
        if (TaskActionVisualizer* live = visualizer.Get()) co_await (live->*react)(token);
    }
}

}  // namespace

Engine::Async::Task<> TaskActionCollection::Correct(Engine::Async::CancellationToken token) const {
    return PlayInOrder(_taskActionVisualizers, &TaskActionVisualizer::Correct, token);
}

Engine::Async::Task<> TaskActionCollection::Wrong(Engine::Async::CancellationToken token) const {
    return PlayInOrder(_taskActionVisualizers, &TaskActionVisualizer::Wrong, token);
}

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
