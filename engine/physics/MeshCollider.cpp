/*
 * Tests rays against a triangle mesh by trying every triangle. SetMesh keeps only complete
 * triangles with indices in range, and texture coordinates only if they match the vertices in
 * number, which lets Raycast index both without checks. Raycast works in world space, so distances
 * compare directly with maxDistance. Enabling and disabling keep the collider listed in the
 * current world's MeshColliderList.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Detail/MeshColliderList.h"

namespace Engine::Physics {
namespace {

// Möller-Trumbore, both faces. Returns the distance along the unit direction and the weights of
// corners 1 and 2, or false.
bool IntersectTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c, float& distance, float& u, float& v) {
    constexpr float kParallel = 1e-12f;
    const Vector3 edge1 = b - a, edge2 = c - a;
    const Vector3 p = Vector3::Cross(ray.direction(), edge2);
    const float determinant = Vector3::Dot(edge1, p);
    // A determinant near zero means the ray runs along the triangle's plane or the triangle has no
    // area, and the division below would blow up. The absolute value admits both faces.
    if (std::abs(determinant) < kParallel) return false;
    const float inverse = 1.f / determinant;
    const Vector3 s = ray.origin() - a;
    u = Vector3::Dot(s, p) * inverse;
    if (u < 0 || u > 1) return false;
    const Vector3 q = Vector3::Cross(s, edge1);
    v = Vector3::Dot(ray.direction(), q) * inverse;
    // Both weights can be in range with the point still outside: 0.7 and 0.6 add up to 1.3, beyond
    // the edge opposite corner a.
    if (v < 0 || u + v > 1) return false;
    distance = Vector3::Dot(edge2, q) * inverse;
    // A negative distance lies behind the ray's origin.
    return distance >= 0;
}

}  // namespace

Transform* RaycastHit::transform() const {
    // Null once the collider is gone, so a stored hit can outlive it.
    MeshCollider* hit = collider.Get();
    return hit != nullptr ? &hit->transform() : nullptr;
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<Vector2> uv,
                           std::vector<int> triangles) {
    std::vector<int> kept;
    const auto count = static_cast<int>(vertices.size());
    // Counts indices, not triangles: of seven indices with one bad triple, 1 + 3 = 4 are dropped.
    std::size_t dropped = triangles.size() % 3;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const bool valid = std::all_of(triangles.begin() + static_cast<std::ptrdiff_t>(i),
                                       triangles.begin() + static_cast<std::ptrdiff_t>(i + 3),
                                       [count](int index) { return index >= 0 && index < count; });
        if (valid) {
            kept.insert(kept.end(), triangles.begin() + static_cast<std::ptrdiff_t>(i),
                        triangles.begin() + static_cast<std::ptrdiff_t>(i + 3));
        } else {
            dropped += 3;
        }
    }
    if (dropped > 0) {
        Log::Error("[MeshCollider] dropped " + std::to_string(dropped) +
                       " triangle indices out of range or incomplete",
                   this);
    }
    if (!uv.empty() && uv.size() != vertices.size()) {
        Log::Error("[MeshCollider] texture coordinates do not match the corners; ignored", this);
        uv.clear();
    }
    _vertices = std::move(vertices);
    _uv = std::move(uv);
    _triangles = std::move(kept);
}

bool MeshCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // On a false result `hit` is left untouched.
    if (!isActiveAndEnabled() || _triangles.empty()) return false;
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    bool found = false;
    float nearest = maxDistance;
    for (std::size_t i = 0; i < _triangles.size(); i += 3) {
        const int i0 = _triangles[i], i1 = _triangles[i + 1], i2 = _triangles[i + 2];
        const Vector3 a = toWorld.MultiplyPoint3x4(_vertices[static_cast<std::size_t>(i0)]);
        const Vector3 b = toWorld.MultiplyPoint3x4(_vertices[static_cast<std::size_t>(i1)]);
        const Vector3 c = toWorld.MultiplyPoint3x4(_vertices[static_cast<std::size_t>(i2)]);
        float distance = 0, u = 0, v = 0;
        if (!IntersectTriangle(ray, a, b, c, distance, u, v) || distance > nearest) continue;
        // On equal distance the earlier triangle wins, as on a shared edge. `found` lets a first
        // hit at exactly maxDistance through.
        if (found && distance == nearest) continue;
        found = true;
        nearest = distance;
        hit.collider = const_cast<MeshCollider*>(this);
        hit.distance = distance;
        hit.point = ray.GetPoint(distance);
        // Counts the triangles SetMesh kept, so after a drop it can differ from the caller's
        // numbering.
        hit.triangleIndex = static_cast<int>(i / 3);
        hit.barycentricCoordinate = {1 - u - v, u, v};
        Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
        // The winding decides the sign of the cross product; flipping makes the normal face the
        // ray's origin whichever side was hit.
        if (Vector3::Dot(normal, ray.direction()) > 0) normal = -normal;
        hit.normal = normal;
        hit.textureCoord = Vector2::zero;
        if (!_uv.empty()) {
            const Vector2 t0 = _uv[static_cast<std::size_t>(i0)], t1 = _uv[static_cast<std::size_t>(i1)],
                          t2 = _uv[static_cast<std::size_t>(i2)];
            // The weights add up to 1: u = 0.25 and v = 0.25 take half of t0 and a quarter each of
            // t1 and t2.
            hit.textureCoord = t0 * (1 - u - v) + t1 * u + t2 * v;
        }
    }
    return found;
}

void MeshCollider::OnEnable() {
    Detail::MeshColliderList::Current().colliders.push_back(this);
}

void MeshCollider::OnDisable() {
    // std::erase keeps the rest in order, so the list stays in the order of enabling.
    std::erase(Detail::MeshColliderList::Current().colliders, this);
}

}  // namespace Engine::Physics
