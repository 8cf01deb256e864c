#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::Audio {
class AudioClip;
class AudioSource;
}  // namespace Engine::Audio

namespace Utils::Sounds {

// Plays short clips once each on its audio source, over whatever it is playing. Calls without a
// source, or with an index outside the clips, do nothing.
class SoundsPlayer : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<SoundsPlayer>& t);

    void PlaySound(int index = 0) { PlaySoundWithVolume(index, _volume); }
    void PlaySoundWithVolume(int index = 0, float volume = 1);
    // A clip drawn from the engine's random generator, at `_volume`.
    void PlayRandomSound();

private:
    Engine::Ref<Engine::Audio::AudioSource> _source;
    std::vector<Engine::Ref<Engine::Audio::AudioClip>> _clips;
    float _volume = 1;
};

}  // namespace Utils::Sounds
