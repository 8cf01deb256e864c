/*
 * Raises an event for a correct or wrong step and then waits for a player if one is set. Correct
 * and Wrong differ only in the flag they give to React, which picks the matching event and player.
 */
#include "gameplay/task_based/TaskActionVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace TaskBasedGameplayFramework::CoreModule {

void TaskActionVisualizer::Reflect(Engine::TypeBuilder<TaskActionVisualizer>& t) {
    // These strings are the keys under which content stores the fields, so renaming one cuts off
    // existing data.
    t.Field("_correctAction", &TaskActionVisualizer::_correctAction)
        .Field("_wrongAction", &TaskActionVisualizer::_wrongAction)
        .Field("_correctActionVisualizer", &TaskActionVisualizer::_correctActionVisualizer)
        .Field("_wrongActionVisualizer", &TaskActionVisualizer::_wrongActionVisualizer);
}

TaskActionVisualizer* TaskActionVisualizer::FindOn(Engine::GameObject& object) {
    auto* visualizer = object.GetComponent<TaskActionVisualizer>();
    if (visualizer == nullptr) {
        Engine::Log::Error("[TaskActionVisualizer] '" + object.name() + "' has no TaskActionVisualizer",
                           &object);
    }
    // Null is still returned after the error, so callers have to check the result.
    return visualizer;
}

Engine::Async::Task<> TaskActionVisualizer::Correct(Engine::Async::CancellationToken token) {
    return React(true, token);
}

Engine::Async::Task<> TaskActionVisualizer::Wrong(Engine::Async::CancellationToken token) {
    return React(false, token);
}

// The event is raised before the player starts, so its listeners run at the beginning of the
// reaction and do not depend on a player.
Engine::Async::Task<> TaskActionVisualizer::React(bool correct, Engine::Async::CancellationToken token) {
    (correct ? _correctAction : _wrongAction).Invoke();
    // Without a player the task ends right after the event and the awaiting caller goes on.
    if (IVisualizationPlayer* player = (correct ? _correctActionVisualizer : _wrongActionVisualizer).Get()) {
        co_await player->Play(token);
    }
}

}  // namespace TaskBasedGameplayFramework::CoreModule
