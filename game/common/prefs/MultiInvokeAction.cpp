/*
 * Runs listed actions singly or together, choosing between two lists: _actions serves while it
 * holds entries, otherwise _simpleActions. InvokeByIndex can empty _actions, so an earlier call to
 * it changes what a later InvokeAll runs.
 */
#include "game/common/prefs/MultiInvokeAction.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "framework/actions/IAction.h"
#include "framework/actions/SimpleAction.h"

namespace Curova::Prefs {
namespace {

// Empty references are skipped, and an exception from one action ends the loop and reaches the
// caller.
template <class Action>
void RunAll(const std::vector<Engine::Ref<Action>>& actions) {
    for (const Engine::Ref<Action>& action : actions) {
        if (action) action->DoAction();
    }
}

std::string OutOfRange(int index, std::size_t count) {
    return "[MultiInvokeAction] No action at index " + std::to_string(index) + " of " + std::to_string(count);
}

}  // namespace

void MultiInvokeAction::Reflect(Engine::TypeBuilder<MultiInvokeAction>& t) {
    t.Field("_simpleActions", &MultiInvokeAction::_simpleActions)
        .Field("_actions", &MultiInvokeAction::_actions)
        .Method("InvokeByIndex", &MultiInvokeAction::InvokeByIndex)
        .Method("InvokeAll", &MultiInvokeAction::InvokeAll);
}

void MultiInvokeAction::InvokeByIndex(int index) {
    // With both lists filled, InvokeAll runs the other actions until this line has run once, and
    // the simple ones afterwards.
    if (!_simpleActions.empty()) _actions.clear();
    if (!_actions.empty()) {
        if (index < 0 || static_cast<std::size_t>(index) >= _actions.size()) {
            return Engine::Log::Warning(OutOfRange(index, _actions.size()), this);
        }
        // Outside the try block, so an exception from one of these actions reaches the caller,
        // unlike one from a simple action.
        if (_actions[index]) _actions[index]->DoAction();
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= _simpleActions.size()) {
        return Engine::Log::Warning(OutOfRange(index, _simpleActions.size()), this);
    }
    try {
        if (_simpleActions[index]) _simpleActions[index]->DoAction();
    } catch (const std::exception& failure) {
        Engine::Log::Warning(std::string("[MultiInvokeAction] ") + failure.what(), this);
    }
}

void MultiInvokeAction::InvokeAll() {
    if (!_actions.empty()) return RunAll(_actions);
    RunAll(_simpleActions);
}

}  // namespace Curova::Prefs
