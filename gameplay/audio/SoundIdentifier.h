/*
 * Stores a group id and a sound id on a component, so that other components can refer to one
 * shared key instead of repeating its strings. The ids are read-only from code.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "gameplay/audio/ISoundIdentifier.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::AudioModule::Sounds {

// A sound key on a scene object.
class SoundIdentifier : public Engine::Behaviour, public Interfaces::ISoundIdentifier {
public:
    static void Reflect(Engine::TypeBuilder<SoundIdentifier>& t);

    const std::string& GetGroupId() const override { return _groupId; }
    const std::string& GetSoundId() const override { return _soundId; }

private:
    std::string _groupId;
    std::string _soundId;
};

}  // namespace CoreFramework::AudioModule::Sounds
