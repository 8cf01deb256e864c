#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentList.h"
#include "engine/delegates/Delegate.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystemModules.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::Particles {
namespace Detail {
class ParticleSystems;
}

// A live particle, in world space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 1.f;
    float rotation = 0.f;       // degrees
    float startLifetime = 1.f;  // seconds
    float remainingLifetime = 1.f;
};

enum class ParticleSystemStopBehavior {
    StopEmitting,          // live particles run out their lifetime
    StopEmittingAndClear,  // live particles go at once
};

// A CPU particle system simulated in world space after LateUpdate, by the scaled frame time. It
// plays from Play (or when enabled, with playOnAwake) until it has stopped emitting (Stop, or the
// end of a cycle that does not loop) and its last particle has died; `stopped` is raised then.
// Disabling it stops and clears it (raising `stopped` when it was playing). Particles take their position and direction from the shape (scaled, rotated, then placed by the
// object's transform). Draws come from its own generator, seeded at every Play from the engine's
// Random, or from `randomSeed` when `useAutoRandomSeed` is off.
class ParticleSystem : public Behaviour {
public:
    static void Reflect(TypeBuilder<ParticleSystem>& t);

    MainModule& main() { return _main; }
    EmissionModule& emission() { return _emission; }
    ShapeModule& shape() { return _shape; }
    const MainModule& main() const { return _main; }
    const EmissionModule& emission() const { return _emission; }
    const ShapeModule& shape() const { return _shape; }

    bool useAutoRandomSeed() const { return _useAutoRandomSeed; }
    void SetUseAutoRandomSeed(bool automatic) { _useAutoRandomSeed = automatic; }
    std::uint32_t randomSeed() const { return _randomSeed; }
    void SetRandomSeed(std::uint32_t seed) { _randomSeed = seed; }

    // Starts a new cycle at time 0; a system already emitting goes on.
    void Play();
    void Stop() { Stop(ParticleSystemStopBehavior::StopEmitting); }
    void Stop(ParticleSystemStopBehavior behavior);
    // Removes every live particle (emission goes on while playing).
    void Clear();

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    // Seconds into the current cycle.
    float time() const { return _time; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    // Valid until the next simulation step.
    std::span<const Particle> particles() const { return _particles; }

    // Raised once when a played system has no more particles and emits no more.
    Delegate<>& stopped() { return _stopped; }

    // Moves the system on by `deltaTime` seconds. Called every frame; tests may call it directly.
    void Simulate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Detail::ParticleSystems;

    void Emit(int count, float cycleTime);
    void EmitBetween(double from, double to);
    void CheckStopped();
    float Draw() { return std::uniform_real_distribution<float>(0.f, 1.f)(_generator); }

    MainModule _main;
    EmissionModule _emission;
    ShapeModule _shape;
    bool _useAutoRandomSeed = true;
    std::uint32_t _randomSeed = 0;

    std::vector<Particle> _particles;
    std::mt19937 _generator;
    Delegate<> _stopped;
    float _time = 0.f;
    double _rateCarry = 0.0;  // fraction of a particle owed by the rate
    bool _playing = false;
    bool _emitting = false;
    ComponentListSlot _simulationSlot;  // its place in the world's list of playing systems
};

}  // namespace Engine::Particles
