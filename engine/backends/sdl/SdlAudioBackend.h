#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/core/ObjectRegistry.h"

struct Mix_Chunk;

namespace Engine::Audio::Sdl {

// Voices through SDL2_mixer: each voice takes a mixer channel; clips are decoded on first use and
// kept while they exist (a destroyed clip's samples are released, and its voices silenced, at the
// next start). Pitch is made by resampling the clip once per pitch, so a pitch change restarts the
// voice where it is. Without a sound card, SDL_AUDIODRIVER=dummy plays into nothing.
class SdlAudioBackend final : public IAudioBackend {
public:
    // Opens the audio device; null, with the reason logged, when there is none.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;

    // True while the mixer is playing the voice (for diagnostics and tests).
    bool IsSounding(VoiceId voice) const;
    // Decoded sounds held: one per clip and pitch it was started at (for diagnostics and tests).
    std::size_t decodedCount() const { return _decoded.size(); }

private:
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        std::uint8_t* ownedBuffer = nullptr;  // resampled samples behind `chunk`, or null
    };
    struct Channel {
        VoiceId voice = 0;
        InstanceHandle clip = kNoHandle;
        Mix_Chunk* view = nullptr;  // a chunk over part of a decoded one (a start past 0)
    };

    SdlAudioBackend(int frequency, std::uint16_t format, int channels);
    // The clip decoded for `pitch`, or null when SDL cannot decode it.
    Mix_Chunk* Decode(const AudioClip& clip, float pitch);
    // Silences the voices of clips destroyed since the last call and frees their decoded samples.
    void ForgetDestroyedClips();
    int ChannelOf(VoiceId voice) const;
    void Release(Channel& channel);
    void Free(Decoded& decoded);

    int _frequency;
    std::uint16_t _format;
    int _channels;
    int _frameBytes;
    std::map<std::pair<InstanceHandle, float>, Decoded> _decoded;
    std::vector<Channel> _mixChannels;
    std::unordered_map<VoiceId, int> _channelOf;
    std::uint64_t _unregisterCountSeen = 0;  // ObjectRegistry::unregisterCount() at the last forgetting
};

}  // namespace Engine::Audio::Sdl
