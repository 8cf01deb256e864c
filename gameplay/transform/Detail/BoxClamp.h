#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Object;
}

namespace CoreFramework::TransformModule::PositionDisplacement::Detail {

// `value` raised to `low` when below it, else lowered to `high` when above it. With low > high
// every value ends on one of the two.
inline float ClampAxis(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}

// Centres `box` on the world (x, y, 0) of `target` plus `offset`; without a target logs an
// error tagged "[tag]" (with `clamper` as context) and leaves the box where it is.
void CentreBoxOnTarget(const char* tag, const Engine::Object& clamper,
                       const Engine::Ref<Engine::Transform>& target, Engine::Vector2 offset,
                       Engine::Bounds& box);

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Detail
