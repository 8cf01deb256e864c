#pragma once

#include <vector>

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

namespace CoreFramework::SpawnerModule::Datas {
class AddressableSpawnerData;
}

namespace Curova::Particles {

// A pool of particle systems made on demand from the first addressable asset of _particleData,
// each placed under the pooler's object. A pooled system is free exactly while it is not
// playing; systems leave the pool only by Dispose.
class ParticlePooler : public Engine::Behaviour,
                       public CoreFramework::SpawnerModule::IPooler<Engine::Particles::ParticleSystem*> {
public:
    static void Reflect(Engine::TypeBuilder<ParticlePooler>& t);

    // The first pooled system that is not playing (at once), or a new one a later frame. Faults
    // with the addressable system's error when the instantiation fails, with std::runtime_error
    // when there is no asset or its instance has no particle system (the instance is released),
    // and ends cancelled when the pooler is destroyed meanwhile; nothing is pooled then.
    // The system is valid during the call that receives it.
    Engine::Async::Task<Engine::Particles::ParticleSystem*> Get() override;
    // Pools `system` unless it is pooled already.
    void Return(Engine::Particles::ParticleSystem* system) override;
    // Destroys every pooled system's object and empties the pool.
    void Dispose() override;

    // Entries read empty once their system is destroyed.
    const std::vector<Engine::Ref<Engine::Particles::ParticleSystem>>& Pool() const { return _particlesPool; }

private:
    Engine::Ref<CoreFramework::SpawnerModule::Datas::AddressableSpawnerData> _particleData;
    std::vector<Engine::Ref<Engine::Particles::ParticleSystem>> _particlesPool;
};

}  // namespace Curova::Particles
