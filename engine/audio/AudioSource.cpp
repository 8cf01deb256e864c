/*
 * Runs the main sound and the one-shots of a source as voices, each known to the current backend
 * by an id. Play and PlayOneShot take a new id and go through StartVoice, which also puts the
 * source on AudioSystem's list so that Advance is called each frame. Positions are counted here
 * and not read back from the backend, so Advance decides when a voice ends, and a change of pitch,
 * loop or time can start a voice again where it stands. A voice with id 0 has no sound.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace Engine::Audio {

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Field("_clip", &AudioSource::_clip)
        .Field("_volume", &AudioSource::_volume)
        .Field("_pitch", &AudioSource::_pitch)
        .Field("_loop", &AudioSource::_loop)
        .Field("_playOnAwake", &AudioSource::_playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

// `_volume` is clamped here too, since it is also bound as a field in Reflect and need not have
// passed through SetVolume. A source at 0.5 with scale 1 in a group at 0.4 gives 0.2.
float AudioSource::VolumeOf(const Voice& voice) const {
    const AudioMixerGroup* group = _output.Get();
    return Mathf::Clamp01(_volume) * voice.scale * (group != nullptr ? group->effectiveVolume() : 1.f);
}

// Needs a voice with an id and a live clip. RestartVoices, SetLoop and SetTime call it for a voice
// already started, so the backend gets a second Start for the same id with no Stop between.
void AudioSource::StartVoice(Voice& voice, bool loop) {
    AudioSystem& system = AudioSystem::Current();
    voice.sentVolume = VolumeOf(voice);
    system.backend().Start(voice.id, *voice.clip, VoiceSettings{voice.sentVolume, Mathf::Clamp(_pitch, 0.01f, 3.f), loop, voice.position});
    // A one-shot added or a pitch changed during a pause must be held as well, as Advance does not
    // move positions until UnPause.
    if (_paused) system.backend().SetPaused(voice.id, true);
    system.Track(*this);
}

void AudioSource::StopVoice(Voice& voice) {
    if (voice.id != 0) AudioSystem::Current().backend().Stop(voice.id);
    voice = Voice{};
}

void AudioSource::RestartVoices() {
    if (_main.id != 0) StartVoice(_main, _loop);
    for (Voice& shot : _oneShots) StartVoice(shot, false);
}

void AudioSource::SetOutputAudioMixerGroup(Ref<AudioMixerGroup> group) {
    _output = std::move(group);
    // The volume itself does not change; the call is made to send the new product to voices
    // already sounding.
    SetVolume(_volume);
}

void AudioSource::SetVolume(float volume) {
    _volume = Mathf::Clamp01(volume);
    if (!hasVoices()) return;
    IAudioBackend& backend = AudioSystem::Current().backend();
    auto push = [&](Voice& voice) {
        if (voice.id == 0) return;
        voice.sentVolume = VolumeOf(voice);
        backend.SetVolume(voice.id, voice.sentVolume);
    };
    push(_main);
    std::for_each(_oneShots.begin(), _oneShots.end(), push);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = Mathf::Clamp(pitch, 0.01f, 3.f);
    RestartVoices();
}

void AudioSource::SetLoop(bool loop) {
    if (_loop == loop) return;
    _loop = loop;
    if (_main.id != 0) StartVoice(_main, _loop);
}

void AudioSource::SetTime(float seconds) {
    // A playing voice keeps the clip it began with, which SetClip may since have replaced, so the
    // seek is bounded by the clip being heard. In a 2 s clip, 5 becomes 2 and -1 becomes 0.
    const AudioClip* clip = (_main.id != 0 ? _main.clip : _clip).Get();
    _time = clip != nullptr ? Mathf::Clamp(seconds, 0.f, clip->length()) : 0.0;
    if (_main.id == 0) return;
    _main.position = _time;
    StartVoice(_main, _loop);
}

bool AudioSource::CanPlay(const Ref<AudioClip>& clip, const char* call) const {
    if (!isActiveAndEnabled()) {
        Log::Warning(std::string("[AudioSource] ") + call + ": the source is disabled or its object inactive", this);
        return false;
    }
    if (!clip) {
        Log::Warning(std::string("[AudioSource] ") + call + ": no clip to play", this);
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay(_clip, "Play")) return;
    if (_main.id != 0) StopVoice(_main);
    if (_paused) {
        _paused = false;
        // The old main voice is already stopped, so just the one-shots held by the pause need
        // resuming.
        for (const Voice& shot : _oneShots) AudioSystem::Current().backend().SetPaused(shot.id, false);
    }
    // `_time` may have been set against a longer clip: 1.5 with a clip of 0.5 s starts at 0.5.
    _main = Voice{AudioSystem::Current().NewVoice(), _clip, std::min(_time, static_cast<double>(_clip->length())), 1.f, 0.f};
    _time = _main.position;
    StartVoice(_main, _loop);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (!CanPlay(clip, "PlayOneShot")) return;
    _oneShots.push_back(Voice{AudioSystem::Current().NewVoice(), clip, 0.0, std::max(0.f, volumeScale), 0.f});
    StartVoice(_oneShots.back(), false);
}

void AudioSource::Stop() {
    if (!hasVoices() && !_paused) {
        _time = 0.0;
        return;
    }
    StopVoice(_main);
    for (Voice& shot : _oneShots) StopVoice(shot);
    _oneShots.clear();
    _time = 0.0;
    _paused = false;
}

void AudioSource::Pause() {
    // With no voices the call is ignored, so `_paused` is true only while there is a voice to
    // hold.
    if (_paused || !hasVoices()) return;
    _paused = true;
    IAudioBackend& backend = AudioSystem::Current().backend();
    if (_main.id != 0) backend.SetPaused(_main.id, true);
    for (const Voice& shot : _oneShots) backend.SetPaused(shot.id, true);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    IAudioBackend& backend = AudioSystem::Current().backend();
    if (_main.id != 0) backend.SetPaused(_main.id, false);
    for (const Voice& shot : _oneShots) backend.SetPaused(shot.id, false);
}

bool AudioSource::Advance(double seconds) {
    // A paused source still reports its voices, which keeps it on AudioSystem's list; dropped from
    // there, it would not move on after UnPause.
    if (_paused) return hasVoices();
    const double step = seconds * Mathf::Clamp(_pitch, 0.01f, 3.f);
    IAudioBackend& backend = AudioSystem::Current().backend();
    // Volumes of mixer groups may have changed since the last frame.
    auto refreshVolume = [&](Voice& voice) {
        const float volume = VolumeOf(voice);
        if (volume != voice.sentVolume) {
            voice.sentVolume = volume;
            backend.SetVolume(voice.id, volume);
        }
    };
    if (_main.id != 0) {
        const AudioClip* clip = _main.clip.Get();
        const double length = clip != nullptr ? clip->length() : 0.0;
        _main.position += step;
        // Looping wraps the position alone, as the backend was told to loop at Start: 0.51 in a
        // 0.5 s clip becomes 0.01. The length test keeps fmod from dividing by zero.
        if (_loop && length > 0.0) {
            _main.position = std::fmod(_main.position, length);
            _time = _main.position;
            refreshVolume(_main);
        } else if (_main.position >= length) {
            StopVoice(_main);
            _time = 0.0;
        } else {
            _time = _main.position;
            refreshVolume(_main);
        }
    }
    for (Voice& shot : _oneShots) {
        const AudioClip* clip = shot.clip.Get();
        shot.position += step;
        if (clip == nullptr || shot.position >= clip->length()) {
            // This just resets the voice to id 0; it is erased after the loop, since erasing here
            // would invalidate the iteration.
            StopVoice(shot);
        } else {
            refreshVolume(shot);
        }
    }
    std::erase_if(_oneShots, [](const Voice& v) { return v.id == 0; });
    return hasVoices();
}

void AudioSource::MoveVoices(IAudioBackend& from, IAudioBackend& to) {
    auto move = [&](Voice& voice, bool loop) {
        if (voice.id == 0 || !voice.clip) return;
        from.Stop(voice.id);
        // Ids and positions carry over, so later calls reach the same voice on the new backend.
        to.Start(voice.id, *voice.clip, VoiceSettings{voice.sentVolume, Mathf::Clamp(_pitch, 0.01f, 3.f), loop, voice.position});
        if (_paused) to.SetPaused(voice.id, true);
    };
    move(_main, _loop);
    for (Voice& shot : _oneShots) move(shot, false);
}

}  // namespace Engine::Audio
