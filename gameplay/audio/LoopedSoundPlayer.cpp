/*
 * Keeps one sound looping on a track through a PlayerAsync whose source has its loop flag set.
 * Play with an item stops what is running, then calls the token overload with a fresh token; that
 * overload waits for Start if necessary, records the identifier and hands over to the player. A
 * new item, a disable and both stop signals all go through Stop.
 */
#include "gameplay/audio/LoopedSoundPlayer.h"

#include "engine/async/Waits.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/audio/Detail/StopSignals.h"
#include "gameplay/audio/SoundItem.h"

namespace CoreFramework::AudioModule::Players {

using Engine::Async::CancellationToken;
using Engine::Async::Task;
using Interfaces::SoundIdentifierRef;

// Play is overloaded, so the cast is needed to pick the item version.
void LoopedSoundPlayer::Reflect(Engine::TypeBuilder<LoopedSoundPlayer>& t) {
    t.Base<ISoundPlayerBehaviour>()
        .Field("_track", &LoopedSoundPlayer::_track)
        .Field("_volume", &LoopedSoundPlayer::_volume)
        .Method("Play", static_cast<void (LoopedSoundPlayer::*)(Sounds::SoundItem*)>(&LoopedSoundPlayer::Play))
        .Method("Pause", &LoopedSoundPlayer::Pause)
        .Method("Stop", &LoopedSoundPlayer::Stop);
}

void LoopedSoundPlayer::OnEnable() { Detail::SubscribeToStopSignals(this); }

void LoopedSoundPlayer::OnDisable() {
    Detail::UnsubscribeFromStopSignals(this);
    Stop();
}

void LoopedSoundPlayer::Start() {
    // With the loop flag true, the player's Play lasts until its token is cancelled, not for the
    // clip's length.
    _player = PlayerAsync::Create(_track, &transform(), _volume, true);
    _playerMissing = _player == nullptr;
    _readyToPlay = !_playerMissing;
}

void LoopedSoundPlayer::Play(Sounds::SoundItem* item) {
    if (item == nullptr) return;
    Stop();
    _cancellationToken.emplace();
    Play(item->GetIdentifier(), _cancellationToken->token()).Forget();
}

// A member coroutine: its waits end when this component is destroyed.
Task<> LoopedSoundPlayer::Play(SoundIdentifierRef soundIdentifier, CancellationToken token) {
    // A play can arrive before Start. Cancellation ends this wait too, so a stopped play does not
    // linger until a player appears.
    if (!_readyToPlay && !_playerMissing) {
        const CancellationToken* cancel = &token;  // the frame's own parameter, alive while it waits
        const auto ready = Engine::Async::WaitUntil(
            [this, cancel] { return _readyToPlay || _playerMissing || cancel->IsCancellationRequested(); });
        co_await ready;
    }
    if (_player == nullptr) co_return;
    _playingSoundIdentifier = soundIdentifier;
    if (token.IsCancellationRequested()) co_return;
    Task<> playing = _player->Play(std::move(soundIdentifier), token);
    co_await playing;
}

void LoopedSoundPlayer::Pause() {
    if (_player != nullptr) _player->Pause();
}

// Cancels only the token made by Play with an item; callers of the token overload end their await
// through their own token.
void LoopedSoundPlayer::Stop() {
    if (_cancellationToken) {
        _cancellationToken->Cancel();
        _cancellationToken->Dispose();
        _cancellationToken.reset();
    }
    if (_player != nullptr) {
        _player->Stop();
        _player->Dispose(_playingSoundIdentifier);
    }
    // With the identifier cleared, a second Stop releases no further clip and a group signal finds
    // no match.
    _playingSoundIdentifier = nullptr;
}

void LoopedSoundPlayer::SetVolume(float volume) {
    if (_player != nullptr) _player->SetVolume(volume);
}

void LoopedSoundPlayer::StopSoundsGroup(const std::string& groupId) {
    if (_playingSoundIdentifier && _playingSoundIdentifier->GetGroupId() == groupId) Stop();
}

void LoopedSoundPlayer::StopSoundTrack(const std::string& trackName) {
    if (_track == trackName) Stop();
}

}  // namespace CoreFramework::AudioModule::Players
