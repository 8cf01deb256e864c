/*
 * Answers a 3D ray query by asking each listed collider on the mask for its own hit and keeping
 * the nearest.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Detail/MeshColliderList.h"
#include "engine/physics/MeshCollider.h"

namespace Engine::Physics {

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    bool found = false;
    RaycastHit nearest;
    for (const MeshCollider* collider : Detail::MeshColliderList::Current().colliders) {
        if (!layerMask.Contains(collider->gameObject().layer())) continue;
        RaycastHit candidate;
        // Once something is hit, its distance becomes the reach for the rest. On a tie the strict
        // comparison keeps the collider listed first.
        if (collider->Raycast(ray, candidate, found ? nearest.distance : maxDistance) &&
            (!found || candidate.distance < nearest.distance)) {
            nearest = candidate;
            found = true;
        }
    }
    if (found) hit = nearest;
    return found;
}

}  // namespace Engine::Physics
