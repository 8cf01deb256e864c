/*
 * Records each backend call as an entry instead of playing it; the four overrides all go through
 * Add, so the entries stay in call order until Clear empties them.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine::Audio {

void NullAudioBackend::Add(Kind kind, VoiceId voice, std::string clip, VoiceSettings settings) {
    // The clock is read only while a world exists; a call made without one is stamped 0.
    const double now = World::HasCurrent() ? Time::unscaledTimeAsDouble() : 0.0;
    _entries.push_back(Entry{now, kind, voice, std::move(clip), settings});
}

void NullAudioBackend::Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) {
    Add(Kind::Start, voice, clip.name(), settings);
}

void NullAudioBackend::Stop(VoiceId voice) { Add(Kind::Stop, voice); }

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) { Add(paused ? Kind::Pause : Kind::Resume, voice); }

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    // Only the volume carries meaning in this entry; pitch, loop and position keep their defaults.
    VoiceSettings settings;
    settings.volume = volume;
    Add(Kind::Volume, voice, {}, settings);
}

std::vector<NullAudioBackend::Entry> NullAudioBackend::EntriesOf(Kind kind) const {
    std::vector<Entry> found;
    for (const Entry& entry : _entries) {
        if (entry.kind == kind) found.push_back(entry);
    }
    return found;
}

}  // namespace Engine::Audio
