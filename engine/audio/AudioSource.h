#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::Audio {

// Plays clips on its object: one main sound (Play, with loop, time and pitch) and any number of
// one-shots on top of it. Volumes multiply: the source's volume, a one-shot's scale and the volumes
// of its mixer group and the groups above. Disabling or destroying the source stops everything;
// with playOnAwake set it plays its clip each time it becomes enabled.
class AudioSource : public Behaviour {
public:
    static void Reflect(TypeBuilder<AudioSource>& t);

    const Ref<AudioClip>& clip() const { return _clip; }
    // Takes effect at the next Play; the sound playing goes on.
    void SetClip(Ref<AudioClip> clip) { _clip = std::move(clip); }
    const Ref<AudioMixerGroup>& outputAudioMixerGroup() const { return _output; }
    void SetOutputAudioMixerGroup(Ref<AudioMixerGroup> group);

    float volume() const { return _volume; }
    // Clamped to 0..1; applies at once, also to one-shots playing.
    void SetVolume(float volume);
    float pitch() const { return _pitch; }
    // Playback rate, clamped to 0.01..3; applies at once.
    void SetPitch(float pitch);
    bool loop() const { return _loop; }
    // Applies at once: a playing sound then loops, or ends at the end of its clip.
    void SetLoop(bool loop);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    // True while the main sound or a one-shot sounds (not while paused).
    bool isPlaying() const { return !_paused && hasVoices(); }
    // Seconds into the main sound; where the next Play starts when it is not playing.
    float time() const { return static_cast<float>(_time); }
    // Seeks the main sound (or sets where Play starts); clamped to the clip.
    void SetTime(float seconds);

    // Starts the clip from `time` (0 unless set), replacing the main sound; one-shots go on. Ends a
    // pause. Without a clip, or while the source is not active and enabled, it warns and does nothing.
    void Play();
    // Plays `clip` once over whatever sounds, at volume() times `volumeScale`.
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.f);
    // Stops the main sound and every one-shot; time goes back to 0.
    void Stop();
    void Pause();
    void UnPause();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Voice {
        VoiceId id = 0;
        Ref<AudioClip> clip;
        double position = 0.0;
        float scale = 1.f;
        float sentVolume = 0.f;
    };

    bool hasVoices() const { return _main.id != 0 || !_oneShots.empty(); }
    // Warns, naming `call`, and returns false when the source cannot play `clip` now.
    bool CanPlay(const Ref<AudioClip>& clip, const char* call) const;
    float VolumeOf(const Voice& voice) const;
    void StartVoice(Voice& voice, bool loop);
    void RestartVoices();
    void StopVoice(Voice& voice);
    // Moves every voice on by `seconds` of playback and ends those that ran out; false when none is left.
    bool Advance(double seconds);
    // Stops the voices on `from` and starts them on `to` where they are.
    void MoveVoices(IAudioBackend& from, IAudioBackend& to);

    Ref<AudioClip> _clip;
    Ref<AudioMixerGroup> _output;
    float _volume = 1.f;
    float _pitch = 1.f;
    bool _loop = false;
    bool _playOnAwake = true;

    Voice _main;  // id 0 when there is no main sound
    std::vector<Voice> _oneShots;
    double _time = 0.0;
    bool _paused = false;
};

}  // namespace Engine::Audio
