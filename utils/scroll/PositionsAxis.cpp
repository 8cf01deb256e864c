/*
 * Converts two world points at depth 0 into the parent's local space and subtracts them, so the
 * parent's position cancels while its rotation and scale still count.
 */
#include "utils/scroll/PositionsAxis.h"

#include "engine/core/Transform.h"

namespace Scroll::UI {

Engine::Vector2 PositionsAxis::GetInverseDistance(const Engine::Transform& parent, Engine::Vector2 target,
                                                  Engine::Vector2 content) {
    const Engine::Vector3 difference = parent.InverseTransformPoint({content.x, content.y, 0}) -
                                       parent.InverseTransformPoint({target.x, target.y, 0});
    return {difference.x, difference.y};
}

}  // namespace Scroll::UI
