/*
 * Limits x and y to a box and can place a transform at the result. SetPosition goes through
 * GetValue, so both give the same x and y, and ChangeData swaps the box they read. The reflected
 * box is centred once, in Awake.
 */
#include "gameplay/transform/SimpleBoundsPositionClamper.h"

#include "engine/data/TypeBuilder.h"
#include "gameplay/transform/Detail/BoxClamp.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void SimpleBoundsPositionClamper::Reflect(Engine::TypeBuilder<SimpleBoundsPositionClamper>& t) {
    t.Field("_targetTransform", &SimpleBoundsPositionClamper::_targetTransform)
        .Field("_offset", &SimpleBoundsPositionClamper::_offset)
        .Field("_boundSize", &SimpleBoundsPositionClamper::_boundSize)
        .Method("SetPosition", &SimpleBoundsPositionClamper::SetPosition)
        .Method("ChangeData", &SimpleBoundsPositionClamper::ChangeData);
}

void SimpleBoundsPositionClamper::Awake() {
    Detail::CentreBoxOnTarget("SimpleBoundsPositionClamper", *this, _targetTransform, _offset, _boundSize);
}

Engine::Vector3 SimpleBoundsPositionClamper::GetValue(Engine::Vector3 value) {
    // The corners are read on each call, so a box set by ChangeData counts from the next call on.
    const Engine::Vector3 low = _boundSize.min(), high = _boundSize.max();
    return {Detail::ClampAxis(value.x, low.x, high.x), Detail::ClampAxis(value.y, low.y, high.y), value.z};
}

void SimpleBoundsPositionClamper::SetPosition(Engine::Vector2 targetPosition) {
    Engine::Transform* target = _targetTransform.Get();
    if (target == nullptr) return;
    // The target position has no z of its own, and the z that GetValue passes through is dropped
    // for 0 below.
    const Engine::Vector3 clamped = GetValue(targetPosition);
    target->SetPosition({clamped.x, clamped.y, 0});
}

void SimpleBoundsPositionClamper::ChangeData(Datas::BoundsData* changedData) {
    // The new box is taken with its own centre; neither the target nor _offset shifts it. Null
    // keeps the current box.
    if (changedData != nullptr) _boundSize = changedData->BoundsExtents();
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
