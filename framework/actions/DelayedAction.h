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

// Performs _action once, _actionData's delay after BeginAction. Ending, restarting or
// deactivating the component cancels the pending call. Without its action or data BeginAction
// logs an error and waits for nothing.
class DelayedAction : public Engine::Behaviour, public IActionBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<DelayedAction>& t);

    // Cancels a wait in progress and starts a new one.
    void BeginAction() override;
    void EndAction() override;
    // Starts the wait again from zero when one is in progress; nothing otherwise.
    void RestartIfIsActive();

private:
    Engine::Async::Routine Delaying();

    Engine::Ref<IAction> _action;
    Engine::Ref<Datas::ActionData> _actionData;
    Detail::ActionRoutine _delayingCoroutine;
};

}  // namespace CoreFramework::ActionModule
