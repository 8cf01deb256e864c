/*
 * Connects the burst signal to the particle pool. While enabled, the component listens on the
 * channel, and each signal ends in PlayParticles, which starts a coroutine and returns. The
 * coroutine obtains a system, shapes it through the handler on its object and plays it. Since the
 * wait may outlast the player, the coroutine is static and works from its parameters alone.
 */
#include "game/common/particles/ParticleSystemPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/StarsParticleChannel.h"
#include "game/common/particles/CircleShapeParticleData.h"
#include "game/common/particles/CircleShapeParticleHandler.h"

namespace Curova::Particles {
namespace {

// Shared by OnEnable and OnDisable, so that the listener is removed from the same signal it was
// added to.
auto& ConfigureSignal() {
    return Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<StarsParticleChannel>()
        .GetSignal<StarsParticleChannel::ConfigureSignal>();
}

}  // namespace

void ParticleSystemPlayer::Reflect(Engine::TypeBuilder<ParticleSystemPlayer>& t) {
    t.Field("_particlePooler", &ParticleSystemPlayer::_particlePooler)
        .Field("_particleSystem", &ParticleSystemPlayer::_particleSystem)
        .Method("ConfigureParticles", &ParticleSystemPlayer::ConfigureParticles)
        .Method("PlayParticles", &ParticleSystemPlayer::PlayParticles);
}

void ParticleSystemPlayer::OnEnable() {
    ConfigureSignal().AddListener(this, &ParticleSystemPlayer::ConfigureParticles);
}

void ParticleSystemPlayer::OnDisable() {
    ConfigureSignal().RemoveListener(this, &ParticleSystemPlayer::ConfigureParticles);
}

void ParticleSystemPlayer::PlayParticles(const Data::CircleShapeParticleData* data) {
    if (!_particlePooler) {
        Engine::Log::Error("[ParticleSystemPlayer] No particle pool to play from", this);
        return;
    }
    // Nobody awaits this task; Forget lets it run on, and an exception from the pool ends up in
    // the log instead of with the caller.
    PlayAsync(_particlePooler, data).Forget();
}

// Holds handles only: the player, the pool and the data may go while the system is made.
Engine::Async::Task<> ParticleSystemPlayer::PlayAsync(Engine::Ref<Pool> pool,
                                                      Engine::Ref<const Data::CircleShapeParticleData> data) {
    // With an idle system in a ParticlePooler this goes on without waiting, so the burst starts
    // within the PlayParticles call.
    Engine::Particles::ParticleSystem* system = co_await pool->Get();
    if (system == nullptr) co_return;
    // A system without a handler plays with the settings it has. If the data was destroyed during
    // the wait, Get gives null and Configure warns and changes nothing.
    if (auto* handler = system->gameObject().GetComponent<CircleShapeParticleHandler>())
        handler->Configure(data.Get());
    // Play comes after Configure so that the burst runs with the new position, emission and
    // duration from its start.
    system->Play();
}

}  // namespace Curova::Particles
