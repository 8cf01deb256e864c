#pragma once

#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace Engine::Audio {

// A backend that makes no sound and writes down what it was asked, with the world's unscaled time,
// so tests can read what played when. The default backend of every world.
class NullAudioBackend final : public IAudioBackend {
public:
    enum class Kind { Start, Stop, Pause, Resume, Volume };

    struct Entry {
        double time = 0.0;  // unscaled seconds of the world
        Kind kind = Kind::Start;
        VoiceId voice = 0;
        std::string clip;  // Start only
        VoiceSettings settings;  // Start; Volume sets settings.volume
    };

    void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;

    const std::vector<Entry>& entries() const { return _entries; }
    // Entries of one kind, in order.
    std::vector<Entry> EntriesOf(Kind kind) const;
    void Clear() { _entries.clear(); }

private:
    void Add(Kind kind, VoiceId voice, std::string clip = {}, VoiceSettings settings = {});

    std::vector<Entry> _entries;
};

}  // namespace Engine::Audio
