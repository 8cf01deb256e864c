#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/physics/CircleRayCastData.h"
#include "gameplay/physics/IRayCastTrigger.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::PhysicsModule::RayCasts {

// Lists the colliders around an origin with a circle cast of _circleRayCastData.
class CircleRayCastTrigger : public Engine::Behaviour, public IRayCastTrigger {
public:
    static void Reflect(Engine::TypeBuilder<CircleRayCastTrigger>& t);

    // Casts a circle of MaxRayRadius from the world (x, y) of `originTransform` along the x-y part
    // of this object's forward axis over MaxRayDistance, seeing RaycastHitLayerMask, into a fresh
    // buffer of DefaultRaycastHitArraySize hits; returns the hit colliders in the physics' order
    // (nearest first), without those on `originTransform` itself. An unrotated object's forward
    // axis has no x-y part: the cast then only looks at the circle around the origin. Without an
    // origin or data it logs an error and returns none.
    std::vector<Engine::Physics2D::Collider2D*> RayCastDetect(Engine::Transform* originTransform) override;

private:
    Engine::Ref<Data::CircleRayCastData> _circleRayCastData;
};

}  // namespace CoreFramework::PhysicsModule::RayCasts
