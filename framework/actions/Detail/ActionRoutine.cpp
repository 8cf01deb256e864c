/*
 * Keeps at most one routine per holder by stopping the current one before another starts.
 */
#include "framework/actions/Detail/ActionRoutine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace CoreFramework::ActionModule::Detail {

void ActionRoutine::Begin(Engine::Behaviour& owner, const char* tag, bool configured,
                          Engine::Async::Routine routine) {
    // Stopping comes before the configuration check, so even a begin that fails cancels the
    // earlier routine.
    End(owner);
    if (!configured) {
        Engine::Log::Error(std::string("[") + tag + "] The action or its data is missing", &owner);
        return;
    }
    _handle = Engine::Async::StartRoutine(owner, std::move(routine));
}

void ActionRoutine::End(Engine::Behaviour& owner) {
    // Begin also comes here on first use, when the handle is still empty.
    Engine::Async::StopRoutine(owner, _handle);
    _handle = {};
}

void ActionRoutine::Restart(Engine::Behaviour& owner, Engine::Async::Routine routine) {
    if (!IsRunning()) return;
    End(owner);
    _handle = Engine::Async::StartRoutine(owner, std::move(routine));
}

}  // namespace CoreFramework::ActionModule::Detail
