#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "gameplay/audio/ISoundPlayerBehaviour.h"
#include "gameplay/audio/PlayerAsync.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace CoreFramework::AudioModule::Sounds {
class SoundItem;
class RandomSoundItem;
}  // namespace CoreFramework::AudioModule::Sounds

namespace CoreFramework::AudioModule::Players {

// Plays one-shot and awaited sounds on its track. Its player is made on its first frame; requests
// made before wait for it, and end at once when it could not be made. With _disposeOnPlayed the
// clip of the latest sound started is released after each play and on Stop.
class SoundPlayer : public Engine::Behaviour, public ISoundPlayerBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<SoundPlayer>& t);

    // Fire and forget: the held identifier, or a fresh random pick.
    void PlayOneShot(Sounds::SoundItem* item);
    void PlayOneShot(Sounds::RandomSoundItem* item);
    // Plays over nothing only: while the source sounds, nothing happens (and nothing is picked).
    void TryToPlay(Sounds::SoundItem* item);
    void TryToPlay(Sounds::RandomSoundItem* item);
    void Play(Sounds::SoundItem* item);
    void Play(Sounds::RandomSoundItem* item);

    // Stops what sounds and plays the sound to its end; a cancellation before the player exists
    // ends it as cancelled.
    Engine::Async::Task<> Play(Interfaces::SoundIdentifierRef soundIdentifier,
                               Engine::Async::CancellationToken token) override;
    Engine::Async::Task<> PlaySoundOneShot(Interfaces::SoundIdentifierRef soundIdentifier,
                                           Engine::Async::CancellationToken token);
    void Pause() override;
    void Stop() override;

    // Need the player (false and 0 before the first frame).
    bool IsPlaying() const { return _player != nullptr && _player->IsPlaying(); }
    float Volume() const { return _player != nullptr ? _player->Volume() : 0.f; }
    void SetVolume(float volume);

    void StopSoundsGroup(const std::string& groupId);
    void StopSoundTrack(const std::string& trackName);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // Waits for the first frame; true when the player exists then.
    Engine::Async::Task<bool> WaitForPlayer(Engine::Async::CancellationToken token);
    Engine::Async::Task<> PlayOneShotAsync(Interfaces::SoundIdentifierRef soundIdentifier, bool logTheSound);
    Engine::Async::Task<> TryToPlayAsync(Engine::Ref<Sounds::SoundItem> item, Engine::Ref<Sounds::RandomSoundItem> randomItem);

    std::string _track;
    float _volume = 1.f;
    bool _disposeOnPlayed = true;
    bool _readyToPlay = false;
    bool _playerMissing = false;  // the first frame came and no player could be made
    std::shared_ptr<PlayerAsync> _player;
    Interfaces::SoundIdentifierRef _playingSoundIdentifier;
};

}  // namespace CoreFramework::AudioModule::Players
