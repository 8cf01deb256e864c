/*
 * Raises an event with the x and y of a referenced transform whenever DispatchPoint is called,
 * dropping z. Reflect exposes the reference, the event and the method by name.
 */
#include "gameplay/transform/TransformPositionPointDispatcher.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void TransformPositionPointDispatcher::Reflect(Engine::TypeBuilder<TransformPositionPointDispatcher>& t) {
    t.Field("_selfTransform", &TransformPositionPointDispatcher::_selfTransform)
        .Field("_pointDispatched", &TransformPositionPointDispatcher::_pointDispatched)
        .Method("DispatchPoint", &TransformPositionPointDispatcher::DispatchPoint);
}

void TransformPositionPointDispatcher::DispatchPoint() {
    // The reference is resolved on each call; without a transform no event goes out, rather than
    // one with (0, 0).
    const Engine::Transform* self = _selfTransform.Get();
    if (self == nullptr) return;
    const Engine::Vector3 position = self->position();
    _pointDispatched.Invoke({position.x, position.y});
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
