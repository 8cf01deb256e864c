/*
 * Switches a referenced body's type on request from code or from events wired by method name. The
 * three named setters and the numeric one all end in Set, which alone touches the body.
 */
#include "gameplay/physics/RigidbodyTypeSetter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::PhysicsModule::Rigidbodies {

void RigidbodyTypeSetter::Reflect(Engine::TypeBuilder<RigidbodyTypeSetter>& t) {
    t.Field("_rigidbody", &RigidbodyTypeSetter::_rigidbody)
        .Method("SetBodyDynamic", &RigidbodyTypeSetter::SetBodyDynamic)
        .Method("SetBodyKinematic", &RigidbodyTypeSetter::SetBodyKinematic)
        .Method("SetBodyStatic", &RigidbodyTypeSetter::SetBodyStatic)
        .Method("SetBodyType", &RigidbodyTypeSetter::SetBodyType);
}

void RigidbodyTypeSetter::SetBodyType(int type) {
    // The range is checked before the cast, since a cast from int would let 3 through as a value
    // without a name.
    if (type < 0 || type > 2) {
        Engine::Log::Error("[RigidbodyTypeSetter] No body type " + std::to_string(type), this);
        return;
    }
    // Relies on the enumerators being numbered Dynamic 0, Kinematic 1, Static 2; reordering them
    // would change what the numbers in existing wiring select.
    Set(static_cast<Engine::Physics2D::RigidbodyType2D>(type));
}

void RigidbodyTypeSetter::Set(Engine::Physics2D::RigidbodyType2D type) {
    Engine::Physics2D::Rigidbody2D* body = _rigidbody.Get();
    if (body == nullptr) {
        Engine::Log::Error("[RigidbodyTypeSetter] No rigidbody to switch", this);
        return;
    }
    body->SetBodyType(type);
}

}  // namespace CoreFramework::PhysicsModule::Rigidbodies
