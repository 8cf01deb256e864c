/*
 * Wraps one fixed sound key in the provider interface, so code that asks for a key need not know
 * whether it is fixed or picked at random.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "gameplay/audio/ISoundIdentifierProvider.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::AudioModule::Sounds {

// Hands one sound key to the players.
class SoundItem : public Engine::Behaviour, public Interfaces::ISoundIdentifierProvider {
public:
    static void Reflect(Engine::TypeBuilder<SoundItem>& t);

    Interfaces::SoundIdentifierRef GetIdentifier() override { return _soundIdentifier; }

private:
    Interfaces::SoundIdentifierRef _soundIdentifier;
};

}  // namespace CoreFramework::AudioModule::Sounds
