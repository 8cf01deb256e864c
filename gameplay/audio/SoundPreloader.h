#pragma once

#include <optional>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/IDisposable.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "gameplay/audio/IAudioClipProviderAsync.h"
#include "gameplay/audio/SerializedSoundIdentifier.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace CoreFramework::AudioModule::Sounds {
class SoundItem;
}

namespace CoreFramework::AudioModule::Loaders {

// Loads the configured sounds ahead of use into the clip provider of the scene's
// DependencyContainer, once in its life (until Dispose), and raises _loaded when all are in.
class SoundPreloader : public Engine::Behaviour, public Engine::Async::IDisposable {
public:
    static void Reflect(Engine::TypeBuilder<SoundPreloader>& t);

    // Starts the preload; a second call, also after the first finished, only warns.
    void Preload();
    // Loads the sounds in order, checking `token` between two of them; raises _loaded after the last.
    Engine::Async::Task<> PreloadAll(Engine::Async::CancellationToken token);
    Engine::Async::Task<> PreloadSound(Interfaces::SoundIdentifierRef identifier);
    void PreloadSound(Sounds::SoundItem* sound);
    // Cancels a running preload and releases, for each configured and each loaded identifier,
    // the first cached clip with its sound id.
    void Dispose() override;

    void Awake() override;

private:
    std::vector<Sounds::SerializedSoundIdentifier> _soundsForPreload;
    Engine::Event<> _loaded;
    Engine::Ref<Interfaces::IAudioClipProviderAsync> _audioClipProvider;
    std::optional<Engine::Async::CancellationTokenSource> _cancellationToken;
    // The configured identifiers as clip keys, made once when the preloader wakes.
    std::vector<Interfaces::SoundIdentifierRef> _preloadIdentifiers;
    std::vector<Interfaces::SoundIdentifierRef> _loadedSounds;
};

}  // namespace CoreFramework::AudioModule::Loaders
