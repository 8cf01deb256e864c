#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "gameplay/audio/ISoundIdentifierProvider.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::AudioModule::Sounds {

// Hands one of several sound keys to the players, picked anew on each call.
class RandomSoundItem : public Engine::Behaviour, public Interfaces::ISoundIdentifierProvider {
public:
    static void Reflect(Engine::TypeBuilder<RandomSoundItem>& t);

    // A uniform pick of the engine's random source; throws std::out_of_range with no identifier.
    Interfaces::SoundIdentifierRef GetIdentifier() override;

private:
    std::vector<Interfaces::SoundIdentifierRef> _soundIdentifiers;
};

}  // namespace CoreFramework::AudioModule::Sounds
