#pragma once

#include <memory>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"

namespace Engine {
class World;
}

namespace Engine::Audio {

class AudioSource;

// The per-world audio: the backend voices sound through (a NullAudioBackend until another is set)
// and the clock of every playing source. Sources advance by the unscaled frame time (sound does not
// follow the time scale) at the start of each frame, so a sound started during a frame counts
// from the next one; a voice ends once its position passes the clip's length.
class AudioSystem : public WorldService<AudioSystem> {
public:
    explicit AudioSystem(World& world);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    IAudioBackend& backend() const { return *_backend; }
    // Replaces the backend; sounds playing on the old one are stopped there and go on, from where
    // they are, on the new one.
    void SetBackend(std::unique_ptr<IAudioBackend> backend);

    // Used by AudioSource.
    VoiceId NewVoice() { return ++_lastVoice; }
    void Track(AudioSource& source);

private:
    void Advance();

    World& _world;
    std::unique_ptr<IAudioBackend> _backend;
    std::vector<Ref<AudioSource>> _sources;  // sources that may have voices
    std::vector<Ref<AudioSource>> _snapshot;
    VoiceId _lastVoice = 0;
    FrameHook _hook;
};

}  // namespace Engine::Audio
