#pragma once

#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace Engine::Physics {

// Triangles in the object's local space that 3D rays can hit (both faces), with the texture
// coordinates of their corners. Takes part in ray queries only, not in the 2D simulation.
class MeshCollider : public Behaviour {
public:
    // Replaces the triangles: local corner positions, one texture coordinate per corner (or
    // none), three corner indices per triangle. Triangles with an index out of range, and a
    // trailing incomplete triangle, are dropped with an error.
    void SetMesh(std::vector<Vector3> vertices, std::vector<Vector2> uv, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<Vector2>& uv() const { return _uv; }
    const std::vector<int>& triangles() const { return _triangles; }

    // The nearest hit of the ray on this collider within maxDistance, as it stands now. False
    // (and `hit` untouched) when it misses or the collider is not active and enabled.
    bool Raycast(const Ray& ray, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity()) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector2> _uv;
    std::vector<int> _triangles;
};

}  // namespace Engine::Physics
