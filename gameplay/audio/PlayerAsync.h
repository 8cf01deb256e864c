#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "gameplay/audio/IAudioClipProviderAsync.h"
#include "gameplay/audio/ISoundPlayerBehaviour.h"

namespace Engine {
class Transform;
}
namespace Engine::Audio {
class AudioSource;
}

namespace CoreFramework::AudioModule::Players {

// Plays sounds on one audio source of its own, made for its track by the source provider of the
// scene's DependencyContainer, with clips from the container's clip provider. Shared by its
// player component and by the plays in flight, so a play that outlives its component ends safely.
class PlayerAsync : public ISoundPlayerBehaviour, public std::enable_shared_from_this<PlayerAsync> {
public:
    // The player, or null after the error line when no source can be made for `track` (no
    // container, or a track without a mixer group). With `parent` the source moves under it, to
    // its position.
    static std::shared_ptr<PlayerAsync> Create(const std::string& track, Engine::Transform* parent, float volume,
                                               bool loop);

    // Stops what sounds, then plays the clip of `soundIdentifier`: to its end, or, on a looping
    // source, until `token` is cancelled. A cancellation ends the wait quietly.
    Engine::Async::Task<> Play(Interfaces::SoundIdentifierRef soundIdentifier,
                               Engine::Async::CancellationToken token) override;
    // Plays the clip once over whatever sounds and waits for its end.
    Engine::Async::Task<> PlayOneShot(Interfaces::SoundIdentifierRef soundIdentifier,
                                      Engine::Async::CancellationToken token);
    void Pause() override;
    void Stop() override;
    // Asks the clip provider to release a clip with the sound id of `identifier`.
    void Dispose(const Interfaces::SoundIdentifierRef& identifier);

    bool IsPlaying() const;
    float Volume() const;
    void SetVolume(float volume);

    PlayerAsync(Engine::Ref<Interfaces::IAudioClipProviderAsync> clipProvider,
                Engine::Ref<Engine::Audio::AudioSource> source);

private:
    static Engine::Async::Task<> PlayAsync(std::shared_ptr<PlayerAsync> self, Interfaces::SoundIdentifierRef id,
                                           Engine::Async::CancellationToken token);
    static Engine::Async::Task<> PlayOneShotAsync(std::shared_ptr<PlayerAsync> self,
                                                  Interfaces::SoundIdentifierRef id,
                                                  Engine::Async::CancellationToken token);
    // The clip of `id`, or none after the error line.
    static Engine::Async::Task<Engine::Ref<Engine::Audio::AudioClip>> LoadClip(
        Engine::Ref<Interfaces::IAudioClipProviderAsync> provider, Interfaces::SoundIdentifierRef id);

    Engine::Ref<Interfaces::IAudioClipProviderAsync> _audioClipProvider;
    Engine::Ref<Engine::Audio::AudioSource> _providedSource;
    Interfaces::SoundIdentifierRef _playingSoundIdentifier;
};

}  // namespace CoreFramework::AudioModule::Players
