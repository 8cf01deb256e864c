/*
 * Plays a list of tracks as a loop of two methods: SwitchSong starts a track and a WatchTrack
 * routine, which polls the source and calls SwitchSong once it falls silent. Start enters the loop
 * after a delay. StopPlaying calls off that delay, and when its fade completes it ends the watcher
 * and then the source.
 */
#include "utils/sound/MusicPlayer.h"

#include "engine/async/Waits.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace Utils::Sounds {

void MusicPlayer::Reflect(Engine::TypeBuilder<MusicPlayer>& t) {
    // These strings are the keys content uses for the fields, so renaming one breaks existing
    // data.
    t.Field("_musicClips", &MusicPlayer::_musicClips)
        .Field("_musicPlayer", &MusicPlayer::_musicPlayer)
        .Field("_volume", &MusicPlayer::_volume)
        .Field("_waitStepDuration", &MusicPlayer::_waitStepDuration)
        .Field("_fadeOutDuration", &MusicPlayer::_fadeOutDuration)
        .Field("_delayBeforeStartPlaying", &MusicPlayer::_delayBeforeStartPlaying)
        .Method("StopPlaying", &MusicPlayer::StopPlaying);
}

void MusicPlayer::Awake() {
    if (_musicClips.empty()) {
        Engine::Log::Error("Add sound tracks please!!!", this);
        SetEnabled(false);
    }
    _currentClipIndex = Engine::Random::Range(0, static_cast<int>(_musicClips.size()));
    if (Engine::Audio::AudioSource* source = _musicPlayer.Get()) {
        source->SetPlayOnAwake(false);
        // A looping source would keep reporting that it plays, and WatchTrack would not move on.
        source->SetLoop(false);
        source->SetVolume(_volume);
    }
}

void MusicPlayer::Start() {
    _delayedStart =
        Engine::Async::StartDelayedCall(*this, _delayBeforeStartPlaying, [this] { SwitchSong(); });
}

void MusicPlayer::SwitchSong() {
    Engine::Audio::AudioSource* source = _musicPlayer.Get();
    if (source == nullptr || _musicClips.empty()) return;
    // Wraps the index left by the previous call: with 3 clips, playing index 2 leaves 3, which
    // becomes 0 here.
    if (_currentClipIndex >= static_cast<int>(_musicClips.size())) _currentClipIndex = 0;
    source->SetClip(_musicClips[_currentClipIndex]);
    source->Play();
    ++_currentClipIndex;
    // Keeps one watcher at a time and the handle on the newest, which StopPlaying needs to end the
    // loop.
    Engine::Async::StopRoutine(*this, _trackPlayCoroutine);
    _trackPlayCoroutine = Engine::Async::StartRoutine(*this, WatchTrack());
}

// If the source is gone the wait ends too, and SwitchSong returns without starting another
// watcher.
Engine::Async::Routine MusicPlayer::WatchTrack() {
    while (_musicPlayer && _musicPlayer->isPlaying()) co_await Engine::Async::Delay(_waitStepDuration);
    SwitchSong();
}

void MusicPlayer::StopPlaying() {
    // Done before the source check, so the pending start is called off even without a source.
    Engine::Async::StopRoutine(*this, _delayedStart);
    Engine::Audio::AudioSource* source = _musicPlayer.Get();
    if (source == nullptr) return;
    // The tween outlives this call, so its callbacks hold a Ref and test it in case the source is
    // destroyed during the fade.
    const Engine::Ref<Engine::Audio::AudioSource> player = source;
    // A repeated call drops the running fade and starts a new one from the current volume.
    _fadeTween.Kill();
    _fadeTween = Engine::Tween::To([player] { return player ? player->volume() : 0.f; },
                                   [player](float volume) {
                                       if (player) player->SetVolume(volume);
                                   },
                                   0.f, _fadeOutDuration)
                     .SetTarget(*this)
                     .OnComplete([this, player] {
                         // The watcher goes first: seeing the source stopped, it would start the
                         // next track.
                         Engine::Async::StopRoutine(*this, _trackPlayCoroutine);
                         _trackPlayCoroutine = {};
                         if (player) player->Stop();
                     });
}

}  // namespace Utils::Sounds
