#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/task_based/IActionsObserver.h"
#include "gameplay/task_based/IVisualizationProvider.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule {

// Turns "the object with this key was acted on" into a VisualIdentifier of that object and hands
// it to the action the task handler set last.
class VisualIdentifierActionsObserver : public Engine::Behaviour, public IActionsObserver {
public:
    static void Reflect(Engine::TypeBuilder<VisualIdentifierActionsObserver>& t);

    void SetAction(std::shared_ptr<ITaskAction> action) override { _action = std::move(action); }
    // The purpose check follows inside this call. Without an action or a provider: an error, and
    // nothing is checked.
    void CheckAction(int id);

private:
    Engine::Ref<IVisualizationProvider> _provider;
    std::shared_ptr<ITaskAction> _action;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
