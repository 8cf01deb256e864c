#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/spawner/IPooler.h"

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

// Plays star bursts: each StarsParticleChannel.ConfigureSignal heard while active takes a free
// system from the pool, shapes it from the burst's data and plays it.
class ParticleSystemPlayer : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ParticleSystemPlayer>& t);

    void OnEnable() override;
    void OnDisable() override;

    void ConfigureParticles(const Data::CircleShapeParticleData* data) { PlayParticles(data); }
    // Returns at once; a failure of the pool ends the burst with a logged error.
    void PlayParticles(const Data::CircleShapeParticleData* data);

private:
    using Pool = CoreFramework::SpawnerModule::IPooler<Engine::Particles::ParticleSystem*>;
    static Engine::Async::Task<> PlayAsync(Engine::Ref<Pool> pool,
                                           Engine::Ref<const Data::CircleShapeParticleData> data);

    Engine::Ref<Pool> _particlePooler;
    Engine::Ref<Engine::Particles::ParticleSystem> _particleSystem;
};

}  // namespace Curova::Particles
