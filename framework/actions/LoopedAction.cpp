/*
 * Implements a repeating timer as one routine that alternates waiting and acting, replaced or
 * stopped through the shared routine holder.
 */
#include "framework/actions/LoopedAction.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::ActionModule {

void LoopedAction::Reflect(Engine::TypeBuilder<LoopedAction>& t) {
    t.Field("_action", &LoopedAction::_action)
        .Field("_actionData", &LoopedAction::_actionData)
        .Method("BeginAction", &LoopedAction::BeginAction)
        .Method("EndAction", &LoopedAction::EndAction)
        .Method("RestartIfIsActive", &LoopedAction::RestartIfIsActive);
}

void LoopedAction::BeginAction() {
    _loopingCoroutine.Begin(*this, "LoopedAction", _action && _actionData, Looping());
}

void LoopedAction::EndAction() {
    _loopingCoroutine.End(*this);
}

void LoopedAction::RestartIfIsActive() {
    _loopingCoroutine.Restart(*this, Looping());
}

// The routine ends with the component, so `this` stays valid across the waits.
Engine::Async::Routine LoopedAction::Looping() {
    // Checked again after each performance, so an action that disables this component ends the
    // loop without another wait.
    while (isActiveAndEnabled()) {
        co_await _actionData->GetYieldInstruction();
        // The reference is resolved on each pass: if the action has gone, that pass does nothing
        // and the loop continues.
        if (IAction* action = _action.Get()) action->DoAction();
    }
    _loopingCoroutine.Clear();
}

}  // namespace CoreFramework::ActionModule
