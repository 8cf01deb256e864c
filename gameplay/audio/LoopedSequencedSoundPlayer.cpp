/*
 * Runs an endless sequence of sounds through one PlayerAsync, which Start creates. Both
 * PlaySoundItems overloads wait for that player, stop the running sequence, choose how items are
 * picked and then await PlaySequenceAsync. Each sequence gets its own token source; Stop cancels
 * it, and the loop notices through the token it holds by value. The stop signals, heard between
 * OnEnable and OnDisable, lead to the same Stop.
 */
#include "gameplay/audio/LoopedSequencedSoundPlayer.h"

#include <stdexcept>

#include "engine/async/Waits.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/audio/Detail/QuietWaits.h"
#include "gameplay/audio/Detail/StopSignals.h"
#include "gameplay/audio/SequenceSoundItem.h"
#include "gameplay/audio/SequenceSoundItems.h"

namespace CoreFramework::AudioModule::Players {

using Engine::Async::CancellationToken;
using Engine::Async::Task;
using Sounds::SequenceSoundItem;

void LoopedSequencedSoundPlayer::Reflect(Engine::TypeBuilder<LoopedSequencedSoundPlayer>& t) {
    t.Field("_track", &LoopedSequencedSoundPlayer::_track)
        .Method("Play", &LoopedSequencedSoundPlayer::Play)
        .Method("Pause", &LoopedSequencedSoundPlayer::Pause)
        .Method("Stop", &LoopedSequencedSoundPlayer::Stop);
}

void LoopedSequencedSoundPlayer::OnEnable() { Detail::SubscribeToStopSignals(this); }

// Disabling ends the sequence for good: OnEnable only subscribes again, so a new play is needed
// afterwards.
void LoopedSequencedSoundPlayer::OnDisable() {
    Detail::UnsubscribeFromStopSignals(this);
    Stop();
}

void LoopedSequencedSoundPlayer::Start() {
    // The source must not loop, because PlayerAsync then ends Play after the clip's length and the
    // sequence can move on. The volume of 1 lasts until the first item sets its own.
    _player = PlayerAsync::Create(_track, &transform(), 1.f, false);
    _playerMissing = _player == nullptr;
    _readyToPlay = !_playerMissing;
}

void LoopedSequencedSoundPlayer::Play(Sounds::SequenceSoundItems* items) {
    // Naming the Ref type selects the overload that takes a whole list.
    if (items != nullptr) PlaySoundItems(Engine::Ref<ISequenceSoundItemsProvider>(items)).Forget();
}

// Member coroutines: their waits end when this component is destroyed.
Task<bool> LoopedSequencedSoundPlayer::WaitForPlayer() {
    if (!_readyToPlay && !_playerMissing) {
        // Waiting for _readyToPlay alone would never end if Start could not make a player.
        const auto ready = Engine::Async::WaitUntil([this] { return _readyToPlay || _playerMissing; });
        co_await ready;
    }
    co_return _player != nullptr;
}

Task<> LoopedSequencedSoundPlayer::PlaySoundItems(Engine::Ref<ISequenceSoundItemsProvider> provider) {
    Task<bool> waiting = WaitForPlayer();
    const bool hasPlayer = co_await waiting;
    if (!hasPlayer) co_return;
    // Stop comes before the new token source, which it would otherwise cancel and reset at once.
    Stop();
    _stopTokenSource.emplace();
    _sequenceSoundProvider = nullptr;
    // The list is copied, so later changes on the provider's side do not reach the running
    // sequence. A null provider gives an empty list, on which the first pick throws.
    _sequenceSoundItems = provider ? provider->Get() : std::vector<Engine::Ref<SequenceSoundItem>>{};
    _getSound = &LoopedSequencedSoundPlayer::NextFromList;
    Task<> sequence = PlaySequenceAsync(_stopTokenSource->token());
    co_await sequence;
}

Task<> LoopedSequencedSoundPlayer::PlaySoundItems(Engine::Ref<ISequenceSoundItemProvider> provider) {
    Task<bool> waiting = WaitForPlayer();
    const bool hasPlayer = co_await waiting;
    if (!hasPlayer) co_return;
    Stop();
    _stopTokenSource.emplace();
    _sequenceSoundItems.reset();
    _sequenceSoundProvider = std::move(provider);
    _getSound = &LoopedSequencedSoundPlayer::NextFromProvider;
    Task<> sequence = PlaySequenceAsync(_stopTokenSource->token());
    co_await sequence;
}

Task<> LoopedSequencedSoundPlayer::PlaySequenceAsync(CancellationToken token) {
    _currentSoundIndex = 0;
    while (!token.IsCancellationRequested()) {
        const Engine::Ref<SequenceSoundItem> item = PickNext();
        if (!item) throw std::runtime_error("[LoopedSequencedSoundPlayer] A sequence item is missing");
        // Set before the delay, so a group stop also matches an item that is still waiting to
        // start.
        _playingSoundIdentifier = item->GetIdentifier();
        _player->SetVolume(item->Volume());
        Task<> delay = Detail::QuietDelay(static_cast<float>(item->StartDelay()), token);
        co_await delay;
        // QuietDelay returns normally on cancellation. Without this check a stopped sequence would
        // still load the next clip.
        if (token.IsCancellationRequested()) break;
        Task<> playing = _player->Play(_playingSoundIdentifier, token);
        co_await playing;
        _player->Dispose(_playingSoundIdentifier);
    }
    _player->Dispose(_playingSoundIdentifier);
}

Engine::Ref<SequenceSoundItem> LoopedSequencedSoundPlayer::PickNext() { return (this->*_getSound)(); }

Engine::Ref<SequenceSoundItem> LoopedSequencedSoundPlayer::NextFromList() {
    const auto& items = *_sequenceSoundItems;
    if (items.empty()) throw std::out_of_range("[LoopedSequencedSoundPlayer] The sequence has no item");
    // The index advances before it is read. With three items it goes from 0 to 1, 2 and back to 0;
    // with one item it stays at 0.
    _currentSoundIndex = _currentSoundIndex < static_cast<int>(items.size()) - 1 ? _currentSoundIndex + 1 : 0;
    return items[static_cast<std::size_t>(_currentSoundIndex)];
}

Engine::Ref<SequenceSoundItem> LoopedSequencedSoundPlayer::NextFromProvider() {
    ISequenceSoundItemProvider* provider = _sequenceSoundProvider.Get();
    // A provider destroyed in mid-sequence yields null here, which PlaySequenceAsync turns into an
    // exception.
    return provider != nullptr ? provider->Get() : nullptr;
}

void LoopedSequencedSoundPlayer::Pause() {
    if (_player != nullptr) _player->Pause();
}

void LoopedSequencedSoundPlayer::Stop() {
    if (_stopTokenSource) {
        _stopTokenSource->Cancel();
        _stopTokenSource->Dispose();
        _stopTokenSource.reset();
    }
    if (_player == nullptr) return;
    _player->Stop();
    _player->Dispose(_playingSoundIdentifier);
}

void LoopedSequencedSoundPlayer::StopSoundsGroup(const std::string& groupId) {
    if (_playingSoundIdentifier && _playingSoundIdentifier->GetGroupId() == groupId) Stop();
}

void LoopedSequencedSoundPlayer::StopSoundTrack(const std::string& trackName) {
    if (_player != nullptr && _track == trackName) Stop();
}

}  // namespace CoreFramework::AudioModule::Players
