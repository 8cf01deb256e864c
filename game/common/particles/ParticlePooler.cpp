/*
 * Hands out particle systems, reusing idle ones and instantiating an asset when there is none. Get
 * does not reserve what it returns: a system counts as taken once it plays, so the receiver should
 * start it before anyone else asks. Return can also add systems made elsewhere, and Dispose
 * destroys those along with the rest.
 */
#include "game/common/particles/ParticlePooler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Addressables.h"
#include "gameplay/spawner/AddressableSpawnerData.h"

namespace Curova::Particles {
namespace {

void DestroyInstance(Engine::GameObject& instance) {
    // ReleaseInstance reports false for an object it does not manage, such as a scene object added
    // through Return; the world destroys that one.
    if (!Engine::Addressables::ReleaseInstance(&instance)) Engine::World::Current().Destroy(&instance);
}

}  // namespace

void ParticlePooler::Reflect(Engine::TypeBuilder<ParticlePooler>& t) {
    t.Base<Engine::Async::IDisposable>()
        .Field("_particleData", &ParticlePooler::_particleData)
        .Method("Dispose", &ParticlePooler::Dispose);
}

Engine::Async::Task<Engine::Particles::ParticleSystem*> ParticlePooler::Get() {
    for (const auto& pooled : _particlesPool) {
        if (auto* system = pooled.Get(); system != nullptr && !system->isPlaying()) co_return system;
    }
    const auto* data = _particleData.Get();
    if (data == nullptr || data->Objects().empty()) {
        // Thrown inside a coroutine, so the error travels in the task and reaches the caller when
        // it awaits.
        throw std::runtime_error("[ParticlePooler] '" + gameObject().name() +
                                 "' has no particle asset to instantiate");
    }
    // The pooler can be destroyed during the wait below; this handle tells so afterwards without
    // touching a member.
    const Engine::Ref<ParticlePooler> self(this);
    Engine::GameObject* instance =
        co_await Engine::Addressables::InstantiateAsync(data->Objects().front(), &transform()).ToTask();
    // The finished instance has no owner yet, so it is destroyed here before the task ends as
    // cancelled.
    if (!self || IsDestroyRequested()) {
        DestroyInstance(*instance);
        throw Engine::Async::OperationCanceledException();
    }
    auto* system = instance->GetComponent<Engine::Particles::ParticleSystem>();
    if (system == nullptr) {
        DestroyInstance(*instance);
        throw std::runtime_error("[ParticlePooler] '" + instance->name() + "' has no particle system");
    }
    // Pooled after the checks above, so a failed or cancelled call leaves the pool as it was.
    _particlesPool.emplace_back(system);
    co_return system;
}

void ParticlePooler::Return(Engine::Particles::ParticleSystem* system) {
    if (system == nullptr) return;
    // Entries whose system was destroyed read null and cannot match, since system is not null
    // here.
    if (std::ranges::none_of(_particlesPool,
                             [system](const auto& pooled) { return pooled.Get() == system; })) {
        _particlesPool.emplace_back(system);
    }
}

void ParticlePooler::Dispose() {
    for (const auto& pooled : _particlesPool) {
        if (auto* system = pooled.Get()) DestroyInstance(system->gameObject());
    }
    _particlesPool.clear();
}

}  // namespace Curova::Particles
