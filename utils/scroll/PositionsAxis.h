#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "utils/scroll/ScrollType.h"

namespace Engine {
class Transform;
}

namespace Scroll::UI {

// Axis helpers of the UI scrolls.
class PositionsAxis {
public:
    // The x component for Horizontal, y otherwise.
    static float& GetAxisProp(Engine::Vector2& vector, ScrollType type) {
        return type == ScrollType::Horizontal ? vector.x : vector.y;
    }
    static float& GetAxisProp(Engine::Vector3& vector, ScrollType type) {
        return type == ScrollType::Horizontal ? vector.x : vector.y;
    }
    // `content` minus `target` (world points at depth 0), both in `parent`'s local space: how far
    // content must move, in that space, to bring the target to the parent's origin.
    static Engine::Vector2 GetInverseDistance(const Engine::Transform& parent, Engine::Vector2 target,
                                              Engine::Vector2 content);
};

}  // namespace Scroll::UI
