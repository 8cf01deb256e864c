/*
 * Finds the colliders around a given origin with one circle cast in the x-y plane. RayCastDetect
 * checks its inputs, sizes a hit buffer from the cast data, casts, and copies out the colliders
 * that are not the origin's own. It keeps no results between calls.
 */
#include "gameplay/physics/CircleRayCastTrigger.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace CoreFramework::PhysicsModule::RayCasts {

void CircleRayCastTrigger::Reflect(Engine::TypeBuilder<CircleRayCastTrigger>& t) {
    t.Field("_circleRayCastData", &CircleRayCastTrigger::_circleRayCastData)
        .Method("RayCastDetect", &CircleRayCastTrigger::RayCastDetect);
}

std::vector<Engine::Physics2D::Collider2D*> CircleRayCastTrigger::RayCastDetect(
    Engine::Transform* originTransform) {
    const Data::CircleRayCastData* data = _circleRayCastData.Get();
    if (data == nullptr || originTransform == nullptr) {
        Engine::Log::Error(
            data == nullptr ? "[CircleRayCastTrigger] No cast data" : "[CircleRayCastTrigger] No origin",
            this);
        return {};
    }
    // A negative size would become a huge unsigned count, so it is raised to 0. The buffer's size
    // also limits how many hits the cast can report.
    std::vector<Engine::Physics2D::RaycastHit2D> hits(
        static_cast<std::size_t>(std::max(0, data->DefaultRaycastHitArraySize())));
    const Engine::Vector3 origin = originTransform->position();
    const Engine::Vector3 direction = transform().forward();
    const int count =
        Engine::Physics2D::CircleCast({origin.x, origin.y}, data->MaxRayRadius(), {direction.x, direction.y},
                                      hits, data->MaxRayDistance(), data->RaycastHitLayerMask());
    std::vector<Engine::Physics2D::Collider2D*> colliders;
    colliders.reserve(static_cast<std::size_t>(count));
    // The entries of hits from count onwards hold no result of this cast.
    for (int i = 0; i < count; ++i) {
        const Engine::Physics2D::RaycastHit2D& hit = hits[static_cast<std::size_t>(i)];
        // Filtering comes after the cast, so the origin's own hit still uses up a place in the
        // buffer.
        if (hit.transform() != originTransform) colliders.push_back(hit.collider.Get());
    }
    return colliders;
}

}  // namespace CoreFramework::PhysicsModule::RayCasts
