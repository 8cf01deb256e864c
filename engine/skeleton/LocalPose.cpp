/*
 * Turns a pose into a matrix that scales first, then rotates, then translates.
 */
#include "engine/skeleton/LocalPose.h"

#include "engine/math/Quaternion.h"

namespace Engine::Skeletal {

Matrix4x4 LocalPose::matrix() const {
    return Matrix4x4::TRS(Vector3(x, y, 0.f), Quaternion::Euler(0.f, 0.f, rotation), Vector3(scaleX, scaleY, 1.f));
}

}  // namespace Engine::Skeletal
