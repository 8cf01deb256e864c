/*
 * Moves an object by a tween that each SetPosition call replaces.
 */
#include "gameplay/transform/SmoothDisplacement.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void SmoothDisplacement::Reflect(Engine::TypeBuilder<SmoothDisplacement>& t) {
    t.Field("_speed", &SmoothDisplacement::_speed).Method("SetPosition", &SmoothDisplacement::SetPosition);
}

void SmoothDisplacement::SetPosition(Engine::Vector2 targetPosition) {
    // Two live tweens would both write the position, so the old one goes first; the new glide
    // starts from wherever the object has got to.
    _moveTween.Kill();
    _moveTween = Engine::Tween::Move(transform(), {targetPosition.x, targetPosition.y, 0}, _speed);
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
