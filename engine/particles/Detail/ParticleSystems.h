#pragma once

#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Ref.h"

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
    std::vector<Ref<ParticleSystem>> _systems;
    std::vector<Ref<ParticleSystem>> _snapshot;
};

}  // namespace Engine::Particles::Detail
