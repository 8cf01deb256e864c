#pragma once

#include "engine/async/Routine.h"

namespace Engine {
class Behaviour;
}

namespace CoreFramework::ActionModule::Detail {

// The one routine a timed action component runs: begun anew on request, stopped on request, and
// ended with its owner's activity.
class ActionRoutine {
public:
    // Stops the running routine, then starts `routine` when the component is `configured`; logs an
    // error tagged `tag` otherwise.
    void Begin(Engine::Behaviour& owner, const char* tag, bool configured, Engine::Async::Routine routine);
    void End(Engine::Behaviour& owner);
    // Starts `routine` in place of the running one; discards it when none is running.
    void Restart(Engine::Behaviour& owner, Engine::Async::Routine routine);
    // Forgets the handle (the routine calls it when it ends by itself).
    void Clear() { _handle = {}; }
    bool IsRunning() const { return _handle.IsRunning(); }

private:
    Engine::Async::RoutineHandle _handle;
};

}  // namespace CoreFramework::ActionModule::Detail
