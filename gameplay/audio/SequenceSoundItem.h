#pragma once

#include "engine/core/Behaviour.h"
#include "gameplay/audio/ISoundIdentifierProvider.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::AudioModule::Sounds {

// One step of a sequence: a sound key, the wait before it and its volume.
class SequenceSoundItem : public Engine::Behaviour, public Interfaces::ISoundIdentifierProvider {
public:
    static void Reflect(Engine::TypeBuilder<SequenceSoundItem>& t);

    Interfaces::SoundIdentifierRef GetIdentifier() override { return _soundIdentifier; }
    // Seconds of game time.
    double StartDelay() const { return _startDelay; }
    // 0 to 1.
    float Volume() const { return _volume; }

private:
    Interfaces::SoundIdentifierRef _soundIdentifier;
    double _startDelay = 0.0;
    float _volume = 1.f;
};

}  // namespace CoreFramework::AudioModule::Sounds
