#include "engine/particles/Detail/ParticleSystems.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace Engine::Particles::Detail {

// Before anything that draws in the Render phase.
constexpr int kBeforeDrawing = -1000;

ParticleSystems::ParticleSystems(World& world)
    : _world(world), _hook(world.loop().AddHook(FramePhase::Render, [this] { SimulateAll(); }, kBeforeDrawing)) {}

ParticleSystems::~ParticleSystems() { _world.loop().RemoveHook(_hook); }

ParticleSystems& ParticleSystems::Current() { return World::Current().Service<ParticleSystems>(); }

void ParticleSystems::Add(ParticleSystem& system) {
    if (std::find(_systems.begin(), _systems.end(), Ref<ParticleSystem>(system)) == _systems.end()) {
        _systems.emplace_back(system);
    }
}

void ParticleSystems::SimulateAll() {
    _snapshot.assign(_systems.begin(), _systems.end());
    const float deltaTime = Time::deltaTime();
    for (const Ref<ParticleSystem>& ref : _snapshot) {
        ParticleSystem* system = ref.Get();
        if (system != nullptr && system->isPlaying() && system->isActiveAndEnabled()) {
            try {
                system->Simulate(deltaTime);
            } catch (...) {
                Log::Exception(std::current_exception(), system);
            }
        }
    }
    std::erase_if(_systems, [](const Ref<ParticleSystem>& s) { return !s || !s->isPlaying(); });
    _snapshot.clear();
}

}  // namespace Engine::Particles::Detail
