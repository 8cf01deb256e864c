/*
 * Turns a requested position into an allowed one and hands it on through an event; it moves
 * nothing itself. The event is raised on each call that finds a getter, even if the position was
 * allowed already.
 */
#include "gameplay/transform/ConditionalScroll.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void ConditionalScroll::Reflect(Engine::TypeBuilder<ConditionalScroll>& t) {
    t.Field("_positionGetter", &ConditionalScroll::_positionGetter)
        .Field("_displacePosition", &ConditionalScroll::_displacePosition)
        .Method("SetPosition", &ConditionalScroll::SetPosition);
}

void ConditionalScroll::SetPosition(Engine::Vector2 targetPosition) {
    auto* getter = _positionGetter.Get();
    if (getter == nullptr) {
        Engine::Log::Error("[ConditionalScroll] No position getter", this);
        return;
    }
    // The getter works in three dimensions, so z goes in as 0 and is dropped from the answer. If x
    // may be at most 2, a request for (5, 0) goes out as (2, 0).
    const Engine::Vector3 allowed = getter->GetValue({targetPosition.x, targetPosition.y, 0});
    _displacePosition.Invoke({allowed.x, allowed.y});
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
