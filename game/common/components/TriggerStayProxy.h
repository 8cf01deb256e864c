#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/physics/ITriggerHandler2D.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// Raises _stayed once a physics step with each collider that stays in its object's 2D trigger.
class TriggerStayProxy : public Engine::Behaviour, public Engine::Physics2D::ITriggerHandler2D {
public:
    static void Reflect(Engine::TypeBuilder<TriggerStayProxy>& t);

    void OnTriggerStay2D(Engine::Physics2D::Collider2D& other) override { _stayed.Invoke(&other); }

private:
    Engine::Event<Engine::Physics2D::Collider2D*> _stayed;
};

}  // namespace Curova::Common
