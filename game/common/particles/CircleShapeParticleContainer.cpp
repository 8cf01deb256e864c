/*
 * Publishes burst data on a signal channel, so the sender needs no reference to whoever plays it.
 * Dispatch sends the component's own data through the method below.
 */
#include "game/common/particles/CircleShapeParticleContainer.h"

#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/StarsParticleChannel.h"
#include "game/common/particles/CircleShapeParticleData.h"

namespace Curova::Particles {

void CircleShapeParticleContainer::Reflect(Engine::TypeBuilder<CircleShapeParticleContainer>& t) {
    t.Field("_circleData", &CircleShapeParticleContainer::_circleData)
        .Method("Dispatch", &CircleShapeParticleContainer::Dispatch)
        .Method("ConfigureSignalDispatcher", &CircleShapeParticleContainer::ConfigureSignalDispatcher);
}

// Takes the data as a parameter, so a caller can send another shape than _circleData. The pointer
// is passed on unchecked, null included.
void CircleShapeParticleContainer::ConfigureSignalDispatcher(const Data::CircleShapeParticleData* data) {
    Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<StarsParticleChannel>()
        .GetSignal<StarsParticleChannel::ConfigureSignal>()
        .Dispatch(data);
}

}  // namespace Curova::Particles
