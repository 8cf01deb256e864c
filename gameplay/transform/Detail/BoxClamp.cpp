/*
 * Moves a box to a target's world position plus an offset, keeping the box's size.
 */
#include "gameplay/transform/Detail/BoxClamp.h"

#include <string>

#include "engine/core/Log.h"

namespace CoreFramework::TransformModule::PositionDisplacement::Detail {

void CentreBoxOnTarget(const char* tag, const Engine::Object& clamper,
                       const Engine::Ref<Engine::Transform>& target, Engine::Vector2 offset,
                       Engine::Bounds& box) {
    const Engine::Transform* transform = target.Get();
    if (transform == nullptr) {
        Engine::Log::Error(std::string("[") + tag + "] No target transform", &clamper);
        return;
    }
    const Engine::Vector3 position = transform->position();
    // The target's depth is dropped: a target at (2, 3, 7) with offset (1, 0) gives (3, 3, 0).
    box.center = {position.x + offset.x, position.y + offset.y, 0};
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement::Detail
