#pragma once

#include "engine/core/ComponentList.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/WorldService.h"

namespace Engine {
class World;
}

namespace Engine::Particles {
class ParticleSystem;
}

namespace Engine::Particles::Detail {

// The per-world list of playing particle systems, simulated once a frame at the start of the
// Render phase (after LateUpdate) by the scaled frame time.
class ParticleSystems : public WorldService<ParticleSystems> {
public:
    explicit ParticleSystems(World& world);
    ParticleSystems(const ParticleSystems&) = delete;
    ParticleSystems& operator=(const ParticleSystems&) = delete;

    void Add(ParticleSystem& system);

private:
    void SimulateAll();

    ComponentList<ParticleSystem> _systems;
    FrameHook _hook;
};

}  // namespace Engine::Particles::Detail
