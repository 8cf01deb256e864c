#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Particles {

namespace Data {
class CircleShapeParticleData;
}

// Holds the shape of a scene's burst and sends it on StarsParticleChannel.ConfigureSignal.
class CircleShapeParticleContainer : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<CircleShapeParticleContainer>& t);

    void Dispatch() { ConfigureSignalDispatcher(_circleData.Get()); }
    void ConfigureSignalDispatcher(const Data::CircleShapeParticleData* data);

private:
    Engine::Ref<Data::CircleShapeParticleData> _circleData;
};

}  // namespace Curova::Particles
