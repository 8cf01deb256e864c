/*
 * Writes a 2D position to the object's transform in the space chosen by _local. Awake records the
 * starting point in that same space, and the reset goes back through SetPosition.
 */
#include "gameplay/transform/PositionSetter.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void PositionSetter::Reflect(Engine::TypeBuilder<PositionSetter>& t) {
    t.Field("_targetPosition", &PositionSetter::_targetPosition)
        .Field("_local", &PositionSetter::_local)
        .Method("SetPosition", &PositionSetter::SetPosition)
        .Method("SetTargetPosition", &PositionSetter::SetTargetPosition)
        .Method("ResetToDefault", &PositionSetter::ResetToDefault);
}

// _local must not change after this point, or a saved local position would be replayed as a world
// one. The starting z is not kept, so a reset writes 0.
void PositionSetter::Awake() {
    const Engine::Vector3 position = _local ? transform().localPosition() : transform().position();
    _initPosition = {position.x, position.y};
}

void PositionSetter::SetPosition(Engine::Vector2 targetPosition) {
    const Engine::Vector3 position(targetPosition.x, targetPosition.y, 0);
    if (_local) {
        transform().SetLocalPosition(position);
    } else {
        transform().SetPosition(position);
    }
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
