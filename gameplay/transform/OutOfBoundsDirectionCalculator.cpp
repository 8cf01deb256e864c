/*
 * Compares a position with what the getter makes of it and reports a difference through an event.
 * It moves nothing itself; listeners decide what to do with the position.
 */
#include "gameplay/transform/OutOfBoundsDirectionCalculator.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void OutOfBoundsDirectionCalculator::Reflect(Engine::TypeBuilder<OutOfBoundsDirectionCalculator>& t) {
    t.Field("_valueGetter", &OutOfBoundsDirectionCalculator::_valueGetter)
        .Field("_directionCalculated", &OutOfBoundsDirectionCalculator::_directionCalculated)
        .Method("SetPosition", &OutOfBoundsDirectionCalculator::SetPosition);
}

void OutOfBoundsDirectionCalculator::SetPosition(Engine::Vector2 targetPosition) {
    auto* getter = _valueGetter.Get();
    if (getter == nullptr) {
        Engine::Log::Error("[OutOfBoundsDirectionCalculator] No value getter", this);
        return;
    }
    const Engine::Vector3 given(targetPosition.x, targetPosition.y, 0);
    const Engine::Vector3 allowed = getter->GetValue(given);
    // The comparison is exact, so even a tiny change by the getter counts as out of bounds, as
    // does a z other than 0. If (12, 3) comes back as (10, 3, 0), listeners receive (12, 3).
    if (allowed.x == given.x && allowed.y == given.y && allowed.z == given.z) return;
    _directionCalculated.Invoke(targetPosition);
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
