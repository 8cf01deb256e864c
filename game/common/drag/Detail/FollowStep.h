#pragma once

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace Curova::DragAndDrop::Detail {

// Moves `moved` the share speed x frame time (clamped to [0, 1]) of the way to `target`, at depth 0.
inline void StepTowards(Engine::Transform& moved, Engine::Vector2 target, float speed) {
    const float share = std::clamp(speed * Engine::Time::deltaTime(), 0.f, 1.f);
    const Engine::Vector3 position = moved.position();
    moved.SetPosition({position.x + (target.x - position.x) * share, position.y + (target.y - position.y) * share, 0});
}

}  // namespace Curova::DragAndDrop::Detail
