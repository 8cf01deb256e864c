#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Behaviour.h"
#include "gameplay/audio/ISoundPlayerBehaviour.h"
#include "gameplay/audio/PlayerAsync.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace CoreFramework::AudioModule::Sounds {
class SoundItem;
}

namespace CoreFramework::AudioModule::Players {

// Plays one sound in a loop on its track until it is stopped; a new play stops the previous loop
// first. Stopping releases the clip of the looping sound.
class LoopedSoundPlayer : public Engine::Behaviour, public ISoundPlayerBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<LoopedSoundPlayer>& t);

    // Fire and forget: loops the held identifier until Stop.
    void Play(Sounds::SoundItem* item);
    // Loops the sound until `token` is cancelled; a cancellation ends it quietly.
    Engine::Async::Task<> Play(Interfaces::SoundIdentifierRef soundIdentifier,
                               Engine::Async::CancellationToken token) override;
    void Pause() override;
    void Stop() override;

    // Needs the player (0 before the first frame).
    float Volume() const { return _player != nullptr ? _player->Volume() : 0.f; }
    void SetVolume(float volume);

    void StopSoundsGroup(const std::string& groupId);
    void StopSoundTrack(const std::string& trackName);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    std::string _track;
    float _volume = 1.f;
    bool _readyToPlay = false;
    bool _playerMissing = false;  // the first frame came and no player could be made
    std::optional<Engine::Async::CancellationTokenSource> _cancellationToken;
    std::shared_ptr<PlayerAsync> _player;
    Interfaces::SoundIdentifierRef _playingSoundIdentifier;
};

}  // namespace CoreFramework::AudioModule::Players
