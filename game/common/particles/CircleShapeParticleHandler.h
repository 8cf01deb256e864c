#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Engine {
template <class T>
class TypeBuilder;
namespace Particles {
class ParticleSystem;
}
}  // namespace Engine

namespace Curova::Particles {

namespace Data {
class CircleShapeParticleData;
}

// Shapes the particle system of its object as a circle emitter from burst data, and raises
// _onParticleStopped whenever the system stops.
class CircleShapeParticleHandler : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<CircleShapeParticleHandler>& t);

    // Takes its object's particle system when none is set, and hears when it stops.
    void Awake() override;
    void OnDestroy() override;

    // The system's object moves to (Position, 0) with the local scale (TransformScale, 0), z scale
    // 0; the circle gets Radius, the scale (Scale, 0) and the rotation (0, 0, ZRotation); the
    // system emits Emission particles per second for Duration seconds.
    void Configure(const Data::CircleShapeParticleData* data);

private:
    void OnStopped() { _onParticleStopped.Invoke(); }

    Engine::Ref<Engine::Particles::ParticleSystem> _particle;
    Engine::Event<> _onParticleStopped;
};

}  // namespace Curova::Particles
