/*
 * Starts clips as one-shots. PlaySound and PlayRandomSound both end in PlaySoundWithVolume, which
 * checks the source and the index.
 */
#include "utils/sound/SoundsPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/data/TypeBuilder.h"

namespace Utils::Sounds {

void SoundsPlayer::Reflect(Engine::TypeBuilder<SoundsPlayer>& t) {
    // The strings are the names content uses for these fields.
    t.Field("_source", &SoundsPlayer::_source)
        .Field("_clips", &SoundsPlayer::_clips)
        .Field("_volume", &SoundsPlayer::_volume)
        .Method("PlaySound", &SoundsPlayer::PlaySound)
        .Method("PlayRandomSound", &SoundsPlayer::PlayRandomSound);
}

void SoundsPlayer::PlaySoundWithVolume(int index, float volume) {
    Engine::Audio::AudioSource* source = _source.Get();
    // With two clips, 0 and 1 pass while -1 and 2 return silently.
    if (source == nullptr || index < 0 || index >= static_cast<int>(_clips.size())) return;
    source->PlayOneShot(_clips[index], volume);
}

void SoundsPlayer::PlayRandomSound() {
    // Checked before the draw, which would otherwise be made over an empty range.
    if (!_source || _clips.empty()) return;
    PlaySound(Engine::Random::Range(0, static_cast<int>(_clips.size())));
}

}  // namespace Utils::Sounds
