#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "gameplay/audio/ISoundIdentifier.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::AudioModule::Sounds {

// A list of sound keys kept on a scene object for other components to read.
class SoundItems : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<SoundItems>& t);

    const std::vector<Interfaces::SoundIdentifierRef>& GetIdentifiers() const { return _soundIdentifier; }

private:
    std::vector<Interfaces::SoundIdentifierRef> _soundIdentifier;
};

}  // namespace CoreFramework::AudioModule::Sounds
