/*
 * Steps a world's playing particle systems from a Render-phase hook that runs ahead of drawing.
 */
#include "engine/particles/Detail/ParticleSystems.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace Engine::Particles::Detail {

// Before anything that draws in the Render phase.
constexpr int kBeforeDrawing = -1000;

ParticleSystems::ParticleSystems(World& world) : _hook(world.loop().Hook(FramePhase::Render, [this] { SimulateAll(); }, kBeforeDrawing)) {}

void ParticleSystems::Add(ParticleSystem& system) { _systems.Add(system, system._simulationSlot); }

void ParticleSystems::SimulateAll() {
    const float deltaTime = Time::deltaTime();
    _systems.ForEach([deltaTime](ParticleSystem& system) {
        // A system played while inactive stays listed but does not advance, since the sweep below
        // looks at isPlaying alone.
        if (system.isPlaying() && system.isActiveAndEnabled()) system.Simulate(deltaTime);
    });
    _systems.RemoveIf([](const ParticleSystem& system) { return !system.isPlaying(); });
}

}  // namespace Engine::Particles::Detail
