/*
 * Flattens 3D transforms into 2D maps and poses, and re-expresses a world map in a pose's frame by
 * undoing the pose's translation, then its rotation.
 */
#include "engine/physics/Detail/Affine2.h"

#include "engine/core/Transform.h"

namespace Engine::Physics2D::Detail {

Affine2 WorldAffine(const Transform& transform) {
    const Matrix4x4 m = transform.localToWorldMatrix();
    return {m(0, 0), m(0, 1), m(1, 0), m(1, 1), m(0, 3), m(1, 3)};
}

Pose2D WorldPose(const Transform& transform) {
    const Vector3 right = transform.rotation() * Vector3::right;
    const Vector3 position = transform.position();
    // With the right axis along z, its xy part is only rounding noise, so atan2 would return an
    // arbitrary angle; 0 is used instead.
    const bool flat = std::abs(right.x) < 1e-6f && std::abs(right.y) < 1e-6f;
    return {{position.x, position.y}, flat ? 0.f : std::atan2(right.y, right.x)};
}

Affine2 RelativeTo(const Affine2& world, const Pose2D& pose) {
    const float cosine = std::cos(pose.angle), sine = std::sin(pose.angle);
    // Rotate by -angle after moving the origin to the pose's position.
    const float tx = world.tx - pose.position.x, ty = world.ty - pose.position.y;
    // A world origin at (2, 3) seen from a pose at (2, 0) turned 90 degrees lands at (3, 0).
    return {cosine * world.a + sine * world.c,
            cosine * world.b + sine * world.d,
            -sine * world.a + cosine * world.c,
            -sine * world.b + cosine * world.d,
            cosine * tx + sine * ty,
            -sine * tx + cosine * ty};
}

}  // namespace Engine::Physics2D::Detail
