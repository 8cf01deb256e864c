#pragma once

#include <cmath>

#include "engine/math/Vector2.h"

namespace Engine {
class Transform;
}

namespace Engine::Physics2D::Detail {

// A 2D affine map: p -> (a x + b y + tx, c x + d y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    // Lengths of the images of the unit axes.
    Vector2 axisScales() const { return {std::hypot(a, c), std::hypot(b, d)}; }
    bool NearlyEquals(const Affine2& o, float epsilon = 1e-6f) const {
        return std::abs(a - o.a) <= epsilon && std::abs(b - o.b) <= epsilon && std::abs(c - o.c) <= epsilon &&
               std::abs(d - o.d) <= epsilon && std::abs(tx - o.tx) <= epsilon &&
               std::abs(ty - o.ty) <= epsilon;
    }
};

// A rigid 2D placement; angle in radians, counter-clockwise.
struct Pose2D {
    Vector2 position;
    float angle = 0;

    bool NearlyEquals(const Pose2D& o, float epsilon = 1e-5f) const {
        return std::abs(position.x - o.position.x) <= epsilon &&
               std::abs(position.y - o.position.y) <= epsilon && std::abs(angle - o.angle) <= epsilon;
    }
};

// The transform's local-to-world map projected on the xy plane.
Affine2 WorldAffine(const Transform& transform);
// The transform's world position and its rotation about z.
Pose2D WorldPose(const Transform& transform);
// `world` expressed in the frame of `pose`.
Affine2 RelativeTo(const Affine2& world, const Pose2D& pose);

}  // namespace Engine::Physics2D::Detail
