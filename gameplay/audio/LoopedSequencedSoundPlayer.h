#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/audio/ISequenceSoundItemProvider.h"
#include "gameplay/audio/ISequenceSoundItemsProvider.h"
#include "gameplay/audio/PlayerAsync.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace CoreFramework::AudioModule::Sounds {
class SequenceSoundItems;
}

namespace CoreFramework::AudioModule::Players {

// Plays sound items one after another, endlessly, until stopped: each at its own volume, after its
// own start delay, to its end, and releases its clip before the next delay. Items come from a list
// (starting at index 1: 1, 2, ..., last, 0, 1, ...) or from a provider asked once per item.
class LoopedSequencedSoundPlayer : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<LoopedSequencedSoundPlayer>& t);

    // Fire and forget.
    void Play(Sounds::SequenceSoundItems* items);
    Engine::Async::Task<> PlaySoundItems(Engine::Ref<ISequenceSoundItemsProvider> provider);
    Engine::Async::Task<> PlaySoundItems(Engine::Ref<ISequenceSoundItemProvider> provider);
    void Pause();
    void Stop();

    void StopSoundsGroup(const std::string& groupId);
    void StopSoundTrack(const std::string& trackName);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    using SoundPicker = Engine::Ref<Sounds::SequenceSoundItem> (LoopedSequencedSoundPlayer::*)();

    // Waits for the first frame; true when the player exists then.
    Engine::Async::Task<bool> WaitForPlayer();
    Engine::Async::Task<> PlaySequenceAsync(Engine::Async::CancellationToken token);
    // The next item of the current mode (_getSound).
    Engine::Ref<Sounds::SequenceSoundItem> PickNext();
    Engine::Ref<Sounds::SequenceSoundItem> NextFromList();
    Engine::Ref<Sounds::SequenceSoundItem> NextFromProvider();

    std::string _track;
    bool _readyToPlay = false;
    bool _playerMissing = false;  // the first frame came and no player could be made
    Engine::Ref<ISequenceSoundItemProvider> _sequenceSoundProvider;
    std::optional<std::vector<Engine::Ref<Sounds::SequenceSoundItem>>> _sequenceSoundItems;
    int _currentSoundIndex = 0;
    std::shared_ptr<PlayerAsync> _player;
    std::optional<Engine::Async::CancellationTokenSource> _stopTokenSource;
    Interfaces::SoundIdentifierRef _playingSoundIdentifier;
    SoundPicker _getSound = nullptr;
};

}  // namespace CoreFramework::AudioModule::Players
