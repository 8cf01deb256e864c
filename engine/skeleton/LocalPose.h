#pragma once

#include "engine/math/Matrix4x4.h"

namespace Engine::Skeletal {

// A placement relative to a parent: position in units, rotation about z in degrees, scale.
struct LocalPose {
    float x = 0.f;
    float y = 0.f;
    float rotation = 0.f;
    float scaleX = 1.f;
    float scaleY = 1.f;

    // From this pose's space to the parent's.
    Matrix4x4 matrix() const;
};

}  // namespace Engine::Skeletal
