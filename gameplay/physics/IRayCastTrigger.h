#pragma once

#include <vector>

namespace Engine {
class Transform;
}
namespace Engine::Physics2D {
class Collider2D;
}

namespace CoreFramework::PhysicsModule::RayCasts {

// Lists the colliders a cast from an origin meets.
class IRayCastTrigger {
public:
    virtual ~IRayCastTrigger() = default;
    // The colliders are valid for the current call only.
    virtual std::vector<Engine::Physics2D::Collider2D*> RayCastDetect(Engine::Transform* originTransform) = 0;
};

}  // namespace CoreFramework::PhysicsModule::RayCasts
