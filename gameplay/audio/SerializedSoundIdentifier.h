/*
 * Holds a group id and a sound id as plain strings, filled from content through reflection or
 * directly in code through the constructor.
 */
#pragma once

#include <string>

#include "gameplay/audio/ISoundIdentifier.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::AudioModule::Sounds {

// A sound key written inline in content.
class SerializedSoundIdentifier : public Interfaces::ISoundIdentifier {
public:
    static void Reflect(Engine::TypeBuilder<SerializedSoundIdentifier>& t);

    SerializedSoundIdentifier() = default;
    // Takes both strings by value and moves them into the members, so temporaries passed in are
    // not copied again.
    SerializedSoundIdentifier(std::string groupId, std::string soundId)
        : _groupId(std::move(groupId)), _soundId(std::move(soundId)) {}

    const std::string& GetGroupId() const override { return _groupId; }
    const std::string& GetSoundId() const override { return _soundId; }

private:
    std::string _groupId;
    std::string _soundId;
};

}  // namespace CoreFramework::AudioModule::Sounds
