/*
 * Applies burst data to a particle system and passes on the system's stop as an event. Awake
 * settles which system is meant and subscribes to its stop, and OnDestroy takes the subscription
 * back. Configure writes settings without starting anything, so playing the system is left to the
 * caller.
 */
#include "game/common/particles/CircleShapeParticleHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/particles/ParticleSystem.h"
#include "game/common/particles/CircleShapeParticleData.h"

namespace Curova::Particles {

void CircleShapeParticleHandler::Reflect(Engine::TypeBuilder<CircleShapeParticleHandler>& t) {
    t.Field("_particle", &CircleShapeParticleHandler::_particle)
        .Field("_onParticleStopped", &CircleShapeParticleHandler::_onParticleStopped)
        .Method("Configure", &CircleShapeParticleHandler::Configure);
}

void CircleShapeParticleHandler::Awake() {
    // A system assigned in the scene data wins; the object's own is the fallback.
    if (!_particle) _particle = gameObject().GetComponent<Engine::Particles::ParticleSystem>();
    if (auto* system = _particle.Get()) system->stopped().Add(this, &CircleShapeParticleHandler::OnStopped);
}

void CircleShapeParticleHandler::OnDestroy() {
    // The system may be gone before this component, and then there is nothing to unsubscribe from.
    if (auto* system = _particle.Get())
        system->stopped().Remove(this, &CircleShapeParticleHandler::OnStopped);
}

void CircleShapeParticleHandler::Configure(const Data::CircleShapeParticleData* data) {
    Engine::Particles::ParticleSystem* system = _particle.Get();
    // Checked before the first write, so a call with missing data leaves the system with its
    // previous shape in full.
    if (system == nullptr || data == nullptr) {
        Engine::Log::Warning(
            "[CircleShapeParticleHandler] Nothing to shape: the particle system or its data is missing",
            this);
        return;
    }
    // This is the system's transform, which differs from the handler's own when _particle was
    // assigned from another object.
    Engine::Transform& placed = system->transform();
    placed.SetPosition({data->Position().x, data->Position().y, 0});
    placed.SetLocalScale({data->TransformScale().x, data->TransformScale().y, 0});

    Engine::Particles::ShapeModule& shape = system->shape();
    shape.radius = data->Radius();
    shape.scale = {data->Scale().x, data->Scale().y, 0};
    shape.rotation = {0, 0, data->ZRotation()};
    system->emission().rateOverTime = static_cast<float>(data->Emission());
    system->main().duration = data->Duration();
}

}  // namespace Curova::Particles
