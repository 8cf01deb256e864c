/*
 * Plays clips on one audio source that Create obtains through the dependency container. Play and
 * PlayOneShot load the clip from the clip provider, start the source and then wait, either for the
 * clip's length or, when Play finds the source looping, for cancellation. Source and provider are
 * held by Ref and can be destroyed meanwhile, so the pointers are fetched anew and checked. The
 * end of a sound does not release its clip; the owner calls Dispose for that.
 */
#include "gameplay/audio/PlayerAsync.h"

#include <exception>
#include <limits>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "gameplay/audio/DependencyContainer.h"
#include "gameplay/audio/Detail/QuietWaits.h"
#include "gameplay/audio/IAudioSourceProvider.h"

namespace CoreFramework::AudioModule::Players {
namespace {

using Engine::Async::CancellationToken;
using Engine::Async::Task;
using Interfaces::SoundIdentifierRef;

// Null means there is no container or no source provider, or that the provider gave no source.
// Exceptions pass through to Create.
Engine::Audio::AudioSource* MakeSource(const std::string& track) {
    const Dependencies::DependencyContainer* container = Dependencies::DependencyContainer::Instance();
    Interfaces::IAudioSourceProvider* sources = container != nullptr ? container->SourceProvider() : nullptr;
    return sources != nullptr ? sources->Get(track) : nullptr;
}

// Waits for the end of `clip`: its length plus the smallest positive float, added in single
// precision, so a clip of length 0 still waits a moment.
Task<> WaitForEnd(const Engine::Audio::AudioClip& clip, CancellationToken token) {
    // A 2.5 second clip still waits 2.5, as the tiny addend is lost in rounding; it matters for
    // length 0. The length is read before this returns, so the clip reference is not kept for the
    // wait.
    return Detail::QuietDelay(clip.length() + std::numeric_limits<float>::denorm_min(), std::move(token));
}

}  // namespace

PlayerAsync::PlayerAsync(Engine::Ref<Interfaces::IAudioClipProviderAsync> clipProvider,
                         Engine::Ref<Engine::Audio::AudioSource> source)
    : _audioClipProvider(std::move(clipProvider)), _providedSource(std::move(source)) {}

// Failure is reported as null after logging, not as an exception; the looped players turn that
// into _playerMissing so their waiting plays can finish.
std::shared_ptr<PlayerAsync> PlayerAsync::Create(const std::string& track, Engine::Transform* parent, float volume,
                                                 bool loop) {
    Engine::Audio::AudioSource* source = nullptr;
    try {
        source = MakeSource(track);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
        return nullptr;
    }
    if (source == nullptr) {
        Engine::Log::Error("[PlayerAsync] AudioSource for track '" + track + "' is NULL!");
        return nullptr;
    }
    Engine::Log::Info("[PlayerAsync] AudioSource for track '" + track + "' on " + source->gameObject().name(),
                      &source->gameObject());
    source->SetVolume(volume);
    source->SetLoop(loop);
    if (parent != nullptr) {
        source->transform().SetParent(parent);
        source->transform().SetPosition({0, 0, 0});
    }
    // No null check is needed: a source was obtained, and MakeSource gets one only through an
    // existing container.
    const Dependencies::DependencyContainer* container = Dependencies::DependencyContainer::Instance();
    return std::make_shared<PlayerAsync>(container->ClipProvider(), source);
}

// The coroutine receives a shared pointer, so this object outlives the wait even if its owner lets
// go of it. It must therefore be owned by a shared_ptr, as Create arranges; otherwise
// shared_from_this throws.
Task<> PlayerAsync::Play(SoundIdentifierRef soundIdentifier, CancellationToken token) {
    return PlayAsync(shared_from_this(), std::move(soundIdentifier), std::move(token));
}

Task<> PlayerAsync::PlayOneShot(SoundIdentifierRef soundIdentifier, CancellationToken token) {
    return PlayOneShotAsync(shared_from_this(), std::move(soundIdentifier), std::move(token));
}

// Works on its own copies of the provider reference and the identifier. A missing provider throws,
// while a failed load is logged here and comes back as an empty clip, so callers simply return.
Task<Engine::Ref<Engine::Audio::AudioClip>> PlayerAsync::LoadClip(Engine::Ref<Interfaces::IAudioClipProviderAsync> provider,
                                                                  SoundIdentifierRef id) {
    if (!provider) throw std::runtime_error("[PlayerAsync] No clip provider");
    Task<Engine::Ref<Engine::Audio::AudioClip>> loading = provider->Get(id);
    Engine::Ref<Engine::Audio::AudioClip> clip = co_await loading;
    if (!clip) Engine::Log::Error("[PlayerAsync] AudioClip not found for sound ID: " + id->GetSoundId());
    co_return clip;
}

Task<> PlayerAsync::PlayAsync(std::shared_ptr<PlayerAsync> self, SoundIdentifierRef id, CancellationToken token) {
    // Ends the previous sound before loading, so the source is silent while the new clip is
    // fetched.
    self->Stop();
    self->_playingSoundIdentifier = id;
    Task<Engine::Ref<Engine::Audio::AudioClip>> loading = LoadClip(self->_audioClipProvider, id);
    const Engine::Ref<Engine::Audio::AudioClip> clip = co_await loading;
    if (!clip) co_return;
    Engine::Audio::AudioSource* source = self->_providedSource.Get();
    // The source may be destroyed or the play cancelled during the load. Without the token test, a
    // sound stopped while loading would start afterwards.
    if (source == nullptr || !self->_playingSoundIdentifier || token.IsCancellationRequested()) {
        Engine::Log::Warning("Can't play sound " + clip->name() + " - AudioSource has been destroyed or stopped");
        co_return;
    }
    source->SetClip(clip);
    source->Play();
    // A looping source has no end to wait for, so only the token finishes this branch.
    if (source->loop()) {
        Task<> looping = Detail::WaitForCancellation(token);
        co_await looping;
    } else {
        Task<> sounding = WaitForEnd(*clip, token);
        co_await sounding;
    }
}

// Unlike PlayAsync, this does not stop the source first, so a one-shot can overlap what is already
// sounding. The identifier is recorded only once a clip and a source are there.
Task<> PlayerAsync::PlayOneShotAsync(std::shared_ptr<PlayerAsync> self, SoundIdentifierRef id,
                                     CancellationToken token) {
    Task<Engine::Ref<Engine::Audio::AudioClip>> loading = LoadClip(self->_audioClipProvider, id);
    const Engine::Ref<Engine::Audio::AudioClip> clip = co_await loading;
    if (!clip) co_return;
    Engine::Audio::AudioSource* source = self->_providedSource.Get();
    if (source == nullptr) {
        Engine::Log::Warning("Can't play sound " + clip->name() + " - AudioSource has been destroyed");
        co_return;
    }
    Engine::Log::Info("[PlayerAsync] AudioClip FOUND: " + clip->name());
    self->_playingSoundIdentifier = id;
    source->PlayOneShot(clip);
    Task<> sounding = WaitForEnd(*clip, token);
    co_await sounding;
}

void PlayerAsync::Pause() {
    if (Engine::Audio::AudioSource* source = _providedSource.Get()) source->Pause();
}

// Silences the source but does not end a pending Play, which waits on its token or the clip's
// length. The looped players therefore cancel their token as well.
void PlayerAsync::Stop() {
    if (Engine::Audio::AudioSource* source = _providedSource.Get()) source->Stop();
}

// An empty identifier or a destroyed provider makes this a no-op, so owners may call it before
// anything has played.
void PlayerAsync::Dispose(const SoundIdentifierRef& identifier) {
    Interfaces::IAudioClipProviderAsync* provider = _audioClipProvider.Get();
    if (identifier && provider != nullptr) provider->Dispose(*identifier);
}

bool PlayerAsync::IsPlaying() const {
    const Engine::Audio::AudioSource* source = _providedSource.Get();
    return source != nullptr && source->isPlaying();
}

float PlayerAsync::Volume() const {
    const Engine::Audio::AudioSource* source = _providedSource.Get();
    return source != nullptr ? source->volume() : 0.f;
}

void PlayerAsync::SetVolume(float volume) {
    if (Engine::Audio::AudioSource* source = _providedSource.Get()) source->SetVolume(volume);
}

}  // namespace CoreFramework::AudioModule::Players
