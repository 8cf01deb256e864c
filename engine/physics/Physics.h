#pragma once

#include <limits>

#include "engine/core/LayerMask.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine::Physics {

// The nearest hit of the ray on the enabled mesh colliders of the current world whose layer is in
// `layerMask`, within maxDistance. False (and `hit` untouched) when nothing is hit.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
             LayerMask layerMask = ~(1 << 2));

}  // namespace Engine::Physics
