/*
 * Turns calls from scene content into coroutines that wait for the player made in Start and then
 * sound on it. One-shot requests end up in PlaySoundOneShot, which lets sounds overlap, while Play
 * stops what sounds first. The running coroutines share _playingSoundIdentifier, which holds the
 * latest sound started: it decides which clip is released when a play ends and which group the
 * player answers to.
 */
#include "gameplay/audio/SoundPlayer.h"

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/audio/DependencyContainer.h"
#include "gameplay/audio/Detail/PrintedName.h"
#include "gameplay/audio/Detail/StopSignals.h"
#include "gameplay/audio/RandomSoundItem.h"
#include "gameplay/audio/SoundItem.h"

namespace CoreFramework::AudioModule::Players {

using Engine::Async::CancellationToken;
using Engine::Async::Task;
using Interfaces::SoundIdentifierRef;
using Sounds::RandomSoundItem;
using Sounds::SoundItem;

void SoundPlayer::Reflect(Engine::TypeBuilder<SoundPlayer>& t) {
    // PlayOneShot, TryToPlay and Play are overloaded, so each name is registered twice, with a
    // cast to pick the overload. Scene content names the method only, and the type of its argument
    // decides between the two.
    t.Base<ISoundPlayerBehaviour>()
        .Field("_track", &SoundPlayer::_track)
        .Field("_volume", &SoundPlayer::_volume)
        .Field("_disposeOnPlayed", &SoundPlayer::_disposeOnPlayed)
        .Method("PlayOneShot", static_cast<void (SoundPlayer::*)(SoundItem*)>(&SoundPlayer::PlayOneShot))
        .Method("PlayOneShot", static_cast<void (SoundPlayer::*)(RandomSoundItem*)>(&SoundPlayer::PlayOneShot))
        .Method("TryToPlay", static_cast<void (SoundPlayer::*)(SoundItem*)>(&SoundPlayer::TryToPlay))
        .Method("TryToPlay", static_cast<void (SoundPlayer::*)(RandomSoundItem*)>(&SoundPlayer::TryToPlay))
        .Method("Play", static_cast<void (SoundPlayer::*)(SoundItem*)>(&SoundPlayer::Play))
        .Method("Play", static_cast<void (SoundPlayer::*)(RandomSoundItem*)>(&SoundPlayer::Play))
        .Method("Pause", &SoundPlayer::Pause)
        .Method("Stop", &SoundPlayer::Stop);
}

void SoundPlayer::OnEnable() {
    Engine::Log::Info("SoundPlayer enabled and subscribing to signals.", this);
    Detail::SubscribeToStopSignals(this);
}

// Once unsubscribed, this component hears no more stop signals, so it stops its own sound here.
// Before Start has run, Stop finds no player and does nothing.
void SoundPlayer::OnDisable() {
    Detail::UnsubscribeFromStopSignals(this);
    Stop();
}

void SoundPlayer::Start() {
    const Dependencies::DependencyContainer* container = Dependencies::DependencyContainer::Instance();
    const Engine::Object* clipProvider =
        container != nullptr ? dynamic_cast<const Engine::Object*>(container->ClipProvider()) : nullptr;
    Engine::Log::Info("[SoundPlayer] ClipProvider = " + (container != nullptr ? Detail::PrintedName(clipProvider) : ""),
                      this);
    _player = PlayerAsync::Create(_track, &transform(), _volume, false);
    // Each way out of Start sets one of the two flags that WaitForPlayer watches. Without
    // _playerMissing, requests on a track that gets no player would wait until the component is
    // destroyed.
    if (_player == nullptr) {
        _playerMissing = true;
        return;
    }
    _readyToPlay = true;
    Engine::Log::Info("SoundPlayer initialized with track: " + _track, this);
}

// Member coroutines: their waits end when this component is destroyed.
Task<bool> SoundPlayer::WaitForPlayer(CancellationToken token) {
    // After Start there is nothing to wait for, so the coroutine runs through without suspending,
    // and a request on a component without a player is complete when the call returns.
    if (!_readyToPlay && !_playerMissing) {
        const auto ready = Engine::Async::WaitUntil([this] { return _readyToPlay || _playerMissing; }, token);
        co_await ready;
    }
    co_return _player != nullptr;
}

void SoundPlayer::PlayOneShot(SoundItem* item) {
    if (item != nullptr) PlayOneShotAsync(item->GetIdentifier(), true).Forget();
}

// The random pick is made here, at the call, even when the player does not exist yet; TryToPlay
// picks later, after its checks.
void SoundPlayer::PlayOneShot(RandomSoundItem* item) {
    if (item != nullptr) PlayOneShotAsync(item->GetIdentifier(), false).Forget();
}

Task<> SoundPlayer::PlayOneShotAsync(SoundIdentifierRef soundIdentifier, bool logTheSound) {
    Task<bool> waiting = WaitForPlayer({});
    const bool hasPlayer = co_await waiting;
    if (!hasPlayer) co_return;
    Task<> playing = PlaySoundOneShot(std::move(soundIdentifier), {});
    co_await playing;
    // Runs when the one-shot has ended and reads the shared identifier. If Meow was started while
    // Bark sounded, the end of Bark logs Meow.
    if (logTheSound) {
        const std::string soundId = _playingSoundIdentifier ? _playingSoundIdentifier->GetSoundId() : "";
        Engine::Log::Info("Trying to play sound: " + soundId + " on track: " + _track, this);
    }
}

void SoundPlayer::TryToPlay(SoundItem* item) {
    if (item != nullptr) TryToPlayAsync(item, nullptr).Forget();
}

void SoundPlayer::TryToPlay(RandomSoundItem* item) {
    if (item != nullptr) TryToPlayAsync(nullptr, item).Forget();
}

Task<> SoundPlayer::TryToPlayAsync(Engine::Ref<SoundItem> item, Engine::Ref<RandomSoundItem> randomItem) {
    Task<bool> waiting = WaitForPlayer({});
    const bool hasPlayer = co_await waiting;
    // The source is checked after the wait, so a request made before the first frame is judged by
    // what sounds once the player exists.
    if (!hasPlayer || _player->IsPlaying()) co_return;
    // The random pick is made only now.
    SoundIdentifierRef identifier = item ? item->GetIdentifier() : randomItem ? randomItem->GetIdentifier() : nullptr;
    if (!identifier) co_return;
    Task<> playing = PlaySoundOneShot(std::move(identifier), {});
    co_await playing;
}

void SoundPlayer::Play(SoundItem* item) {
    if (item != nullptr) Play(item->GetIdentifier(), {}).Forget();
}

void SoundPlayer::Play(RandomSoundItem* item) {
    if (item != nullptr) Play(item->GetIdentifier(), {}).Forget();
}

Task<> SoundPlayer::Play(SoundIdentifierRef soundIdentifier, CancellationToken token) {
    Task<bool> waiting = WaitForPlayer(token);
    const bool hasPlayer = co_await waiting;
    if (!hasPlayer) co_return;
    // Has to precede the assignment below: Stop releases the clip of the identifier still held,
    // which here is the previous sound's. With the new identifier already stored it would release
    // the clip about to be played.
    Stop();
    // Copied before the next line moves the parameter away.
    _playingSoundIdentifier = soundIdentifier;
    Task<> playing = _player->Play(std::move(soundIdentifier), token);
    co_await playing;
    // Reads the member again after the wait, so a play that was overtaken by a newer one releases
    // the newer sound's clip.
    if (_disposeOnPlayed) _player->Dispose(_playingSoundIdentifier);
}

Task<> SoundPlayer::PlaySoundOneShot(SoundIdentifierRef soundIdentifier, CancellationToken token) {
    // The item overloads have waited already and pass straight through; the wait serves callers
    // that come here directly.
    Task<bool> waiting = WaitForPlayer(token);
    const bool hasPlayer = co_await waiting;
    if (!hasPlayer) co_return;
    _playingSoundIdentifier = soundIdentifier;
    Task<> playing = _player->PlayOneShot(std::move(soundIdentifier), token);
    co_await playing;
    if (_disposeOnPlayed) _player->Dispose(_playingSoundIdentifier);
}

void SoundPlayer::Pause() {
    if (_player != nullptr) _player->Pause();
}

void SoundPlayer::Stop() {
    if (_player == nullptr) return;
    if (_disposeOnPlayed && _playingSoundIdentifier) _player->Dispose(_playingSoundIdentifier);
    _player->Stop();
}

// A volume set before Start is not kept: the player is created with _volume, which this does not
// change.
void SoundPlayer::SetVolume(float volume) {
    if (_player != nullptr) _player->SetVolume(volume);
}

// Only the latest sound's group is compared, but a match stops the whole player, including older
// one-shots that still sound.
void SoundPlayer::StopSoundsGroup(const std::string& groupId) {
    if (_playingSoundIdentifier && _playingSoundIdentifier->GetGroupId() == groupId) Stop();
}

void SoundPlayer::StopSoundTrack(const std::string& trackName) {
    if (_player != nullptr && _track == trackName) Stop();
}

}  // namespace CoreFramework::AudioModule::Players
