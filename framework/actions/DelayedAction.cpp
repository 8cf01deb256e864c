/*
 * Implements a one-shot timer: the public methods hand a fresh wait to the shared routine holder,
 * which cancels the old one.
 */
#include "framework/actions/DelayedAction.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::ActionModule {

void DelayedAction::Reflect(Engine::TypeBuilder<DelayedAction>& t) {
    t.Field("_action", &DelayedAction::_action)
        .Field("_actionData", &DelayedAction::_actionData)
        .Method("BeginAction", &DelayedAction::BeginAction)
        .Method("EndAction", &DelayedAction::EndAction)
        .Method("RestartIfIsActive", &DelayedAction::RestartIfIsActive);
}

void DelayedAction::BeginAction() {
    // The routine is created even when a reference is missing; Begin then drops it without
    // starting it.
    _delayingCoroutine.Begin(*this, "DelayedAction", _action && _actionData, Delaying());
}

void DelayedAction::EndAction() {
    _delayingCoroutine.End(*this);
}

void DelayedAction::RestartIfIsActive() {
    _delayingCoroutine.Restart(*this, Delaying());
}

// The routine ends with the component, so `this` stays valid across the wait.
Engine::Async::Routine DelayedAction::Delaying() {
    co_await _actionData->GetYieldInstruction();
    // Cleared before the action runs, because the action may call BeginAction on this component,
    // and clearing afterwards would forget the new wait.
    _delayingCoroutine.Clear();
    if (IAction* action = _action.Get()) action->DoAction();
}

}  // namespace CoreFramework::ActionModule
