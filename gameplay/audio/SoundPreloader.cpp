/*
 * Loads clips one after another through the scene's clip provider and remembers what it loaded, so
 * that Dispose can release it. Awake has to run first, as it builds the identifiers and finds the
 * provider. _cancellationToken also serves as the mark that a preload was started: Preload sets it
 * and only Dispose clears it, after which Preload can run again.
 */
#include "gameplay/audio/SoundPreloader.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "gameplay/audio/DependencyContainer.h"
#include "gameplay/audio/SoundItem.h"

namespace CoreFramework::AudioModule::Loaders {

using Interfaces::SoundIdentifierRef;

void SoundPreloader::Reflect(Engine::TypeBuilder<SoundPreloader>& t) {
    t.Base<Engine::Async::IDisposable>()
        .Field("_soundsForPreload", &SoundPreloader::_soundsForPreload)
        .Field("_loaded", &SoundPreloader::_loaded)
        .Method("Preload", &SoundPreloader::Preload)
        .Method("PreloadSound", static_cast<void (SoundPreloader::*)(Sounds::SoundItem*)>(&SoundPreloader::PreloadSound))
        .Method("Dispose", &SoundPreloader::Dispose);
}

void SoundPreloader::Awake() {
    _loadedSounds.reserve(4);
    for (const Sounds::SerializedSoundIdentifier& sound : _soundsForPreload) {
        // The provider takes shared identifiers, so each configured value is copied into an object
        // of its own.
        _preloadIdentifiers.emplace_back(std::make_shared<Sounds::SerializedSoundIdentifier>(sound));
    }
    const Dependencies::DependencyContainer* container = Dependencies::DependencyContainer::Instance();
    if (container == nullptr) {
        Engine::Log::Error("[SoundPreloader] No DependencyContainer in the scene: nothing can be preloaded", this);
        return;
    }
    _audioClipProvider = container->ClipProvider();
}

void SoundPreloader::Preload() {
    if (_cancellationToken) {
        Engine::Log::Warning("Preloading already in process...", this);
        return;
    }
    _cancellationToken.emplace();
    PreloadAll(_cancellationToken->token()).Forget();
}

// A member coroutine: its waits end when this component is destroyed.
Engine::Async::Task<> SoundPreloader::PreloadAll(Engine::Async::CancellationToken token) {
    for (std::size_t i = 0; i < _preloadIdentifiers.size(); ++i) {
        if (token.IsCancellationRequested()) co_return;
        Engine::Async::Task<> loading = PreloadSound(_preloadIdentifiers[i]);
        co_await loading;
    }
    // Reached only if no load threw, since an exception leaves the loop. With no sounds configured
    // the loop is skipped and the event is raised straight away, even without a provider.
    _loaded.Invoke();
}

// The identifier is taken by value because the coroutine still needs it after the wait, when the
// caller's own may be gone.
Engine::Async::Task<> SoundPreloader::PreloadSound(SoundIdentifierRef identifier) {
    Interfaces::IAudioClipProviderAsync* provider = _audioClipProvider.Get();
    if (provider == nullptr) throw std::runtime_error("[SoundPreloader] No clip provider");
    Engine::Async::Task<Engine::Ref<Engine::Audio::AudioClip>> loading = provider->Get(identifier);
    co_await loading;
    const auto same = [&](const SoundIdentifierRef& loaded) { return Interfaces::IsSameIdentifier(loaded, identifier); };
    // Runs after the load, so a sound whose load threw is not listed. Loading the same identifier
    // twice leaves one entry.
    if (std::none_of(_loadedSounds.begin(), _loadedSounds.end(), same)) _loadedSounds.push_back(identifier);
}

void SoundPreloader::PreloadSound(Sounds::SoundItem* sound) {
    if (sound == nullptr) return;
    PreloadSound(sound->GetIdentifier()).Forget();
}

void SoundPreloader::Dispose() {
    // Cancelling comes before the releases, so that a running preload does not go on to its next
    // sound afterwards.
    if (_cancellationToken) {
        _cancellationToken->Cancel();
        _cancellationToken->Dispose();
        _cancellationToken.reset();
    }
    Interfaces::IAudioClipProviderAsync* provider = _audioClipProvider.Get();
    if (provider == nullptr) return;
    for (const SoundIdentifierRef& identifier : _preloadIdentifiers) provider->Dispose(*identifier);
    for (const SoundIdentifierRef& identifier : _loadedSounds) {
        // The configured identifiers above come from make_shared and cannot be null; these were
        // handed in by callers, so they are checked.
        if (identifier) provider->Dispose(*identifier);
    }
}

}  // namespace CoreFramework::AudioModule::Loaders
