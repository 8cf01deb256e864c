#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// Fires _paused with true when the application is paused and false when it resumes, every time
// the application says so.
class ApplicationPauseEventDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ApplicationPauseEventDispatcher>& t);

    void OnApplicationPause(bool paused) override { _paused.Invoke(paused); }

private:
    Engine::Event<bool> _paused;
};

}  // namespace Curova::Common
