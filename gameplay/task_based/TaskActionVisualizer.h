#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "gameplay/task_based/IVisualizationPlayer.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace TaskBasedGameplayFramework::CoreModule {

// Placed on each object that reacts to done or failed steps: raises its event, then plays its
// player when one is set.
class TaskActionVisualizer : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<TaskActionVisualizer>& t);

    // The visualizer on `object`, or null with an error naming the object.
    static TaskActionVisualizer* FindOn(Engine::GameObject& object);

    Engine::Async::Task<> Correct(Engine::Async::CancellationToken token);
    Engine::Async::Task<> Wrong(Engine::Async::CancellationToken token);

private:
    Engine::Async::Task<> React(bool correct, Engine::Async::CancellationToken token);

    Engine::Event<> _correctAction;
    Engine::Event<> _wrongAction;
    Engine::Ref<IVisualizationPlayer> _correctActionVisualizer;
    Engine::Ref<IVisualizationPlayer> _wrongActionVisualizer;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
