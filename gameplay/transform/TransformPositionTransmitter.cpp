/*
 * Raises an event with the x and y of a transform, leaving z out. Transmit takes the transform as
 * an argument, and TransmitSelf, inline in the header, passes its own object's through the same
 * path.
 */
#include "gameplay/transform/TransformPositionTransmitter.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void TransformPositionTransmitter::Reflect(Engine::TypeBuilder<TransformPositionTransmitter>& t) {
    t.Field("_positionTransmitted", &TransformPositionTransmitter::_positionTransmitted)
        .Method("Transmit", &TransformPositionTransmitter::Transmit)
        .Method("TransmitSelf", &TransformPositionTransmitter::TransmitSelf);
}

void TransformPositionTransmitter::Transmit(Engine::Transform* target) {
    // A null target ends the call before the event, so listeners receive no made-up position.
    if (target == nullptr) return;
    const Engine::Vector3 position = target->position();
    _positionTransmitted.Invoke({position.x, position.y});
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
