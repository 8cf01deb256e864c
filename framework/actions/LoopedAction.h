#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/actions/ActionData.h"
#include "framework/actions/Detail/ActionRoutine.h"
#include "framework/actions/IAction.h"
#include "framework/actions/IActionBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::ActionModule {

// Performs _action every _actionData interval after BeginAction (the first time one interval
// after it) until EndAction or until the component is deactivated or disabled. Without its action
// or data BeginAction logs an error and starts nothing.
class LoopedAction : public Engine::Behaviour, public IActionBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<LoopedAction>& t);

    // Stops a loop in progress and starts a new one.
    void BeginAction() override;
    void EndAction() override;
    // Starts the loop again from zero when one is in progress; nothing otherwise.
    void RestartIfIsActive();

private:
    Engine::Async::Routine Looping();

    Engine::Ref<IAction> _action;
    Engine::Ref<Datas::ActionData> _actionData;
    Detail::ActionRoutine _loopingCoroutine;
};

}  // namespace CoreFramework::ActionModule
