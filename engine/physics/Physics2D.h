#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace Engine::Physics2D {

class Collider2D;

inline constexpr std::int32_t kAllLayers = -1;
inline constexpr std::int32_t kIgnoreRaycastLayer = 1 << 2;
// What queries see when no mask is given: every layer but "Ignore Raycast".
inline constexpr std::int32_t kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Queries of the current world's 2D physics. Each one first brings the physics world up to date
// with the transforms, so it sees colliders created or moved this frame. They see enabled
// colliders on active objects whose layer is in `layerMask`, triggers included. Results that
// tie (several colliders at one point, or at one distance) come front to back: lower world z
// first, then in the order the colliders were enabled. Collider pointers are valid for the
// current call.

// The world's gravity, world units per second squared; (0, -9.81) at first.
Vector2 gravity();
void SetGravity(Vector2 gravity);
// The layer collision matrix: whether colliders on the two layers collide and trigger each other
// (all pairs do at first). Queries are not affected.
void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
bool GetIgnoreLayerCollision(int layer1, int layer2);
// Applies transform changes now (queries and fixed steps do it themselves).
void SyncTransforms();

// The front collider containing the point, or null.
Collider2D* OverlapPoint(Vector2 point, LayerMask layerMask = kDefaultRaycastLayers);
// Every collider containing the point, front to back.
std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask layerMask = kDefaultRaycastLayers);
// The front collider that overlaps the circle, or null.
Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask layerMask = kDefaultRaycastLayers);

// The nearest collider along the ray from `origin` over `distance` world units (unlimited by
// default). A collider that contains the origin is hit at distance 0. A zero direction is a point
// query: it hits the front collider containing the origin (distance 0, normal zero).
RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                     LayerMask layerMask = kDefaultRaycastLayers);
// Sweeps a circle of `radius` from `origin` along `direction` and writes the colliders it meets
// into `results`, nearest first, one hit per collider; colliders it overlaps at the start come
// first at distance 0. A zero direction only looks at the start. Returns the number written: at
// most results.size(), the nearest ones when more are met. Allocates nothing the caller keeps.
int CircleCast(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
               float distance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers);

}  // namespace Engine::Physics2D
