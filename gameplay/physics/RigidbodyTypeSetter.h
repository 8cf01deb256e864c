#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::PhysicsModule::Rigidbodies {

// Switches _rigidbody between dynamic, kinematic and static. Without a body, or for a number
// that names no body type, it logs an error and changes nothing.
class RigidbodyTypeSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RigidbodyTypeSetter>& t);

    void SetBodyDynamic() { Set(Engine::Physics2D::RigidbodyType2D::Dynamic); }
    void SetBodyKinematic() { Set(Engine::Physics2D::RigidbodyType2D::Kinematic); }
    void SetBodyStatic() { Set(Engine::Physics2D::RigidbodyType2D::Static); }
    // 0 dynamic, 1 kinematic, 2 static.
    void SetBodyType(int type);

private:
    void Set(Engine::Physics2D::RigidbodyType2D type);

    Engine::Ref<Engine::Physics2D::Rigidbody2D> _rigidbody;
};

}  // namespace CoreFramework::PhysicsModule::Rigidbodies
