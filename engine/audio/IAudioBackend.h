#pragma once

#include <cstdint>

namespace Engine::Audio {

class AudioClip;

// Identifies one sounding of a clip; never reused within a run.
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume = 1.f;     // final linear volume, 0 to 1 (source, one-shot scale and mixer groups)
    float pitch = 1.f;      // playback rate, above 0
    bool loop = false;
    double position = 0.0;  // seconds into the clip to start at
};

// Where voices sound. The audio system decides when voices start and end (it keeps the clock);
// a backend only makes them heard. Main thread only.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // Starts `voice`, replacing it when it is sounding already (a seek, a new loop flag or pitch).
    virtual void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) = 0;
    // Silences `voice`; harmless for voices that ended or never started.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

}  // namespace Engine::Audio
