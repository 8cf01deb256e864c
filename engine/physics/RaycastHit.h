#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Engine::Physics {

class MeshCollider;

// Where a 3D ray met a mesh collider. Reads false when nothing was hit.
struct RaycastHit {
    Ref<MeshCollider> collider;
    Vector3 point;
    // The triangle's unit normal, facing the ray's origin.
    Vector3 normal;
    float distance = 0;
    // The triangle's texture coordinates interpolated at the point; not clamped, so a collider
    // larger than its picture gives values outside 0..1 near its border. Zero without coordinates.
    Vector2 textureCoord;
    int triangleIndex = -1;
    // Weights of the triangle's three corners at the point.
    Vector3 barycentricCoordinate;

    explicit operator bool() const { return static_cast<bool>(collider); }
    // The collider's transform; null when nothing was hit.
    Transform* transform() const;
};

}  // namespace Engine::Physics
