#pragma once

#include "engine/core/ComponentList.h"
#include "engine/core/FrameLoop.h"

namespace Engine {
class World;
}

namespace Engine::Particles {
class ParticleSystem;
}

namespace Engine::Particles::Detail {

// The per-world list of playing particle systems, simulated once a frame at the start of the
// Render phase (after LateUpdate) by the scaled frame time.
class ParticleSystems {
public:
    explicit ParticleSystems(World& world);
    ~ParticleSystems();
    ParticleSystems(const ParticleSystems&) = delete;
    ParticleSystems& operator=(const ParticleSystems&) = delete;

    static ParticleSystems& Current();

    void Add(ParticleSystem& system);

private:
    void SimulateAll();

    World& _world;
    FrameLoop::HookId _hook;
    Animation::Detail::ComponentList<ParticleSystem> _systems;
};

}  // namespace Engine::Particles::Detail
