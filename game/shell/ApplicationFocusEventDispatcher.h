#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// Fires _focused with true when the application gains focus and false when it loses it, every
// time the application says so.
class ApplicationFocusEventDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ApplicationFocusEventDispatcher>& t);

    void OnApplicationFocus(bool focused) override { _focused.Invoke(focused); }

private:
    Engine::Event<bool> _focused;
};

}  // namespace Curova::Common
