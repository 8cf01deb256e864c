/*
 * Turns the key of an acted-on object into a VisualIdentifier and runs the current task action
 * with it. Scene events reach CheckAction by the method name registered in Reflect, so renaming it
 * there breaks their wiring.
 */
#include "gameplay/task_based/VisualIdentifierActionsObserver.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/VisualIdentifier.h"

namespace TaskBasedGameplayFramework::CoreModule {

void VisualIdentifierActionsObserver::Reflect(Engine::TypeBuilder<VisualIdentifierActionsObserver>& t) {
    t.Base<IActionsObserver>()
        .Field("_provider", &VisualIdentifierActionsObserver::_provider)
        .Method("CheckAction", &VisualIdentifierActionsObserver::CheckAction);
}

void VisualIdentifierActionsObserver::CheckAction(int id) {
    const std::shared_ptr<ITaskAction> action = _action;  // the check may set the next one
    if (!action) {
        Engine::Log::Error(
            "[VisualIdentifierActionsObserver] '" + gameObject().name() + "' has no action to check", this);
        return;
    }
    if (!_provider) {
        Engine::Log::Error("[VisualIdentifierActionsObserver] '" + gameObject().name() + "' has no provider",
                           this);
        return;
    }
    // Reached only with both an action and a provider. The key is passed on along with the
    // identifiers, so that the object can be found again for its reaction.
    VisualIdentifier identifier(id, _provider->GetIdentifiersByVisualId(id));
    action->DoAction(identifier);
}

}  // namespace TaskBasedGameplayFramework::CoreModule
