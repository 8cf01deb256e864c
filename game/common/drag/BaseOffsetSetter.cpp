/*
 * Moves a target transform to an offset place and back, with both directions going through
 * GlideTo, which owns the single running tween.
 */
#include "game/common/drag/BaseOffsetSetter.h"

#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"

namespace DragOffsetSystem::Core {

void BaseOffsetSetter::Reflect(Engine::TypeBuilder<BaseOffsetSetter>& t) {
    t.Field("_targetTransform", &BaseOffsetSetter::_targetTransform)
        .Field("_offsetMultiplier", &BaseOffsetSetter::_offsetMultiplier)
        .Method("SetOffset", &BaseOffsetSetter::SetOffset)
        .Method("ResetToDefault", &BaseOffsetSetter::ResetToDefault);
}

void BaseOffsetSetter::SetOffset(Enums::OffsetType offsetType) {
    const Engine::Vector2 direction = Extentions::OffsetTypeExtentions::ToVector2(offsetType);
    // Noted before the glide starts, since afterwards the target would report the shifted place
    // and ResetToDefault would have nothing to return to.
    if (const Engine::Transform* target = _targetTransform.Get()) _initialPosition = Engine::Vector2(target->localPosition());
    GlideTo(direction * _offsetMultiplier);
}

void BaseOffsetSetter::ResetToDefault() { GlideTo(_initialPosition); }

void BaseOffsetSetter::GlideTo(Engine::Vector2 localPosition) {
    // Runs before the null check, so the old glide stops even when there is no target to start a
    // new one on.
    _tween.Kill();
    Engine::Transform* target = _targetTransform.Get();
    if (target == nullptr) return;
    _tween = Engine::Tween::LocalMove(*target, {localPosition.x, localPosition.y, 0}, kShiftDuration);
}

}  // namespace DragOffsetSystem::Core
