#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::Audio {
class AudioClip;
class AudioSource;
}  // namespace Engine::Audio

namespace Utils::Sounds {

// Plays its tracks one after another on its audio source, in list order from a random first
// track and wrapping round, from `_delayBeforeStartPlaying` seconds (scaled) after its first
// frame for as long as it is active. A track's end is noticed within `_waitStepDuration`. An
// empty track list is an error that switches the player off.
class MusicPlayer : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<MusicPlayer>& t);

    void Awake() override;
    void Start() override;

    // Fades the volume to 0 over `_fadeOutDuration` seconds, then stops the music for good; a
    // start still waiting for its delay is called off at once. The volume stays 0.
    void StopPlaying();

private:
    void SwitchSong();
    Engine::Async::Routine WatchTrack();

    std::vector<Engine::Ref<Engine::Audio::AudioClip>> _musicClips;
    Engine::Ref<Engine::Audio::AudioSource> _musicPlayer;
    float _volume = 1;
    float _waitStepDuration = 0.01f;
    float _fadeOutDuration = 1.5f;
    float _delayBeforeStartPlaying = 0;
    Engine::Async::RoutineHandle _delayedStart;
    Engine::Async::RoutineHandle _trackPlayCoroutine;
    Engine::Tween::Tweener _fadeTween;
    int _currentClipIndex = 0;
};

}  // namespace Utils::Sounds
